// Sunset Bay with weather of its own: a weather service and two snows beside the first rooms, and
// a delivery event that its pet bakery's cakes may have. The district with weather comes later.
#pragma once

#include <string>

#include "city/weather/weather_system_element.h"
#include "city/weather/weather_system_manager.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"

namespace doorstep {

class WeatherStageTest : public DistrictTest {
 protected:
  static constexpr int kCakeShop = 10016;
  static constexpr int kZone = 7;
  // Rises by 40 % for three days, two days after it is announced; falls by 25 % for two days.
  static constexpr int kRush = 501;
  static constexpr int kLull = 502;

  WeatherStageTest();

  // Starts the district, then puts the weather in and resets the clock twice, as a network drop
  // does: the weather starts with each reset.
  void StartWithWeather(int64_t total_day = 23) {
    Start();
    AddWeather(total_day);
  }
  void AddWeather(int64_t total_day);
  // The first day from `from` on whose weather is this, or calls for this kind of event.
  static int64_t DayWith(EWeatherType weather, int64_t from = 20);
  static int64_t DayCalling(int event_kind, int64_t from = 20);
  // Sets the clock to that day at the hour, telling nobody.
  static void SetDay(int64_t total_day, int hour = 10);
  // Lets the clock pass midnight into the next day.
  void PassMidnight();
  int Banners() const;

  TemporaryFolder tables_;
  Ref<WeatherSystemManager> weather_;
  Ref<WeatherSystemElement> heavy_snow_;
  Ref<WeatherSystemElement> sunshine_;
};

}  // namespace doorstep
