/*
 * Shows one day of the forecast and passes taps on to whoever set SelectedCallBack. A tap does not
 * recolour the item by itself; the chosen look changes only through RefreshClickItem.
 */
#include "city/weather/panels/weather_item.h"

#include "city/weather/weather_system_manager.h"

namespace doorstep {
namespace {

constexpr Color kBgNormalColor = Color::Rgb(0x2FA5D9);
constexpr Color kYellowColor = Color::Rgb(0xF5BD31);
constexpr Color kGreyColor = Color::Rgb(0xC5C7B9);
constexpr Color kBlueColor = Color::Rgb(0x1772AC);

}  // namespace

REGISTER_COMPONENT(WeatherItem);

void WeatherItem::OnCreate() { button_->OnClick(this, &WeatherItem::OnItemClick); }

void WeatherItem::InitItem(int64_t week_day, EWeatherType weather, WeatherUI* panel,
                           int day_after) {
  weather_ui_ = panel;
  week_day_ = week_day;
  weather_type_ = weather;
  weather_type_text_->SetContent(WeatherSystemManager::GetWeatherTypeLanguage(weather));
  weather_icon_->SetSprite(WeatherSystemManager::GetWeatherIcon(weather));
  // Comes after week_day_ is stored, because the day's name is made from both numbers.
  RefreshDayAfter(day_after);
}

std::string WeatherItem::DayName() const {
  return WeatherSystemManager::GetWeekendLanguage(week_day_, day_after_);
}

void WeatherItem::RefreshDayAfter(int day_after) {
  // Stored first, since DayName reads it below.
  day_after_ = day_after;
  today_img_->SetActive(day_after == 0);
  weekend_day_text_->SetContent(DayName());
}

// Touches this item alone, so the one chosen before needs its own call with false.
void WeatherItem::RefreshClickItem(bool chosen) {
  chosen_ = chosen;
  bg_img_->SetColor(chosen ? kWhite : kBgNormalColor);
  today_img_->SetSprite(chosen ? *choose_sprite_ : *un_choose_sprite_);
  weather_icon_->SetColor(chosen ? kYellowColor : kWhite);
  weekend_day_text_->SetColor(chosen ? kYellowColor : kBlueColor);
  weather_type_text_->SetColor(chosen ? kGreyColor : kBlueColor);
}

void WeatherItem::OnItemClick() {
  // Calling an empty std::function would throw, so a tap without a callback is ignored.
  if (SelectedCallBack) SelectedCallBack(*this);
}

}  // namespace doorstep
