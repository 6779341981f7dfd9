/*
 * Turns the clock's day into the district's weather and passes it on. Init collects the scene's
 * elements, subscribes once to the day change and sets the first weather. ChangeWeather then looks
 * up today's row, switches the elements, refreshes the delivery event and emits the signal. The
 * other getters look up the current or a given weather in the rules' table.
 */
#include "city/weather/weather_system_manager.h"

#include <algorithm>

#include "city/delivery/events/delivery_event_news.h"
#include "city/weather/panels/weather_tips_ui.h"
#include "city/weather/weather_events.h"
#include "city/weather/weather_rules.h"
#include "city/weather/weather_system_element.h"
#include "core/session/time_manager.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(WeatherSystemManager);

void WeatherSystemManager::Init() {
  FindAllElements();
  if (!std::exchange(subscribed_, true)) {
    // Owned by the manager, so they go with it; the banner must show the new day's weather.
    TimeManager& clock = TimeManager::Instance();
    clock.OnDayChangeHandler.Add(this, &WeatherSystemManager::ChangeWeather);
    clock.OnDayChangeHandler.Add(this, &WeatherSystemManager::ShowWeatherTips);
  }
  // Comes after FindAllElements, which stops each effect, so that the right ones start again. It
  // shows no banner, which belongs to a new day.
  ChangeWeather();
  has_init_ = true;
}

void WeatherSystemManager::FindAllElements() {
  elements_ = FindAllOfType<WeatherSystemElement>(true);
  for (const Ref<WeatherSystemElement>& element : elements_) element->CloseFX();
}

// Drops empty references along with the element that is going away.
void WeatherSystemManager::UnregisterElement(const WeatherSystemElement* element) {
  std::erase_if(elements_, [element](const Ref<WeatherSystemElement>& each) {
    return !each || &*each == element;
  });
}

void WeatherSystemManager::ChangeWeather() {
  current_weather_cfg_ = GetWeatherConfig(0);
  // Without a row the previous type, effects and event stay, and nothing is emitted.
  if (!current_weather_cfg_) return;
  current_weather_type_ = current_weather_cfg_.WeatherType();
  for (const Ref<WeatherSystemElement>& element : elements_) {
    if (element) element->WeatherChange(current_weather_type_);
  }
  // The event is refreshed before the signal goes out, so listeners that read it find the new
  // day's.
  RefreshSceneDeliveryEvent(current_weather_cfg_.BuffType());
  WeatherEvents::Changed().Emit(current_weather_type_);
}

void WeatherSystemManager::ShowWeatherTips() {
  if (const Ref<WeatherTipsUI> banner = WeatherTipsUI::Create())
    banner->Init(current_weather_type_);
}

WeatherRow WeatherSystemManager::GetWeatherConfig(int64_t day_after_today) {
  const int64_t today = TimeManager::Instance().GetTotalDayOfGame();
  const int rows = WeatherPoReps().Count();
  // Without a cycle there is no weather: the district stays as it is.
  if (rows == 0) return {};
  // The lookup is by the clock's day plus the distance: on day 10 with 7 rows, distance 6 gives 16
  // and so row 2.
  return WeatherPoReps().Item(WeatherRowIndex(today, day_after_today, rows));
}

int WeatherSystemManager::GetWeatherOrderDeliveryRatio() const {
  return LookOf(current_weather_type_).order_ratio;
}

float WeatherSystemManager::GetWeatherFactor(EWeatherType weather) {
  return LookOf(weather).factor;
}

std::string WeatherSystemManager::GetWeatherTypeLanguage(EWeatherType weather) {
  return Tr(LookOf(weather).type_key);
}

Sprite WeatherSystemManager::GetWeatherIcon(EWeatherType weather) {
  return Sprite::Load(LookOf(weather).icon);
}

Sprite WeatherSystemManager::GetWeatherTipIcon(EWeatherType weather) {
  return Sprite::Load(LookOf(weather).tip_icon);
}

std::string WeatherSystemManager::GetWeatherTipLanguage(EWeatherType weather) {
  return Tr(LookOf(weather).tip_key);
}

std::string WeatherSystemManager::GetWeekendLanguage(int64_t week_day, int64_t day_after) {
  const std::string_view key = WeekdayKey(week_day, day_after);
  return key.empty() ? "" : Tr(key);
}

}  // namespace doorstep
