#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "tables/weather.h"
#include "ui/base/singleton.h"

namespace doorstep {

class WeatherSystemElement;

// The district's daily weather. The cycle of the `Weather` table decides it from the clock's day
// count alone, so nothing is saved and the forecast is known ahead. It sets the chance that an
// outing becomes a delivery, the price of the centres' stock and the day's delivery event, and it
// switches the snow, the HUD's icon and, at each new day, a banner.
class WeatherSystemManager final : public SingletonNoNewScript<WeatherSystemManager> {
 public:
  // Runs at every reset of the clock. The day's handlers are subscribed by the first run only: the
  // clock outlives the district, and a second pair would bring two banners and two event draws.
  void Init();
  bool HasInit() const { return has_init_; }
  void FindAllElements();
  void UnregisterElement(const WeatherSystemElement* element);
  void ChangeWeather();
  void ShowWeatherTips();

  // The row of the day that lies so many days after today; negative for past days.
  static WeatherRow GetWeatherConfig(int64_t day_after_today);
  EWeatherType CurrentWeatherType() const { return current_weather_type_; }
  int GetWeatherOrderDeliveryRatio() const;
  float GetWeatherFactor() const { return GetWeatherFactor(current_weather_type_); }
  static float GetWeatherFactor(EWeatherType weather);
  static std::string GetWeatherTypeLanguage(EWeatherType weather);
  static Sprite GetWeatherIcon(EWeatherType weather);
  static Sprite GetWeatherTipIcon(EWeatherType weather);
  static std::string GetWeatherTipLanguage(EWeatherType weather);
  static std::string GetWeekendLanguage(int64_t week_day, int64_t day_after);

 private:
  int CreationOrder() const override { return -400; }

  EWeatherType current_weather_type_ = EWeatherType::Sun;
  WeatherRow current_weather_cfg_;
  std::vector<Ref<WeatherSystemElement>> elements_;
  bool subscribed_ = false;
  bool has_init_ = false;
};

}  // namespace doorstep
