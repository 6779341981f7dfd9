// The weather's arithmetic: which row of the cycle a day has, and what each kind of weather does.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/enums.h"

namespace doorstep {

// What one kind of weather means for the district and how it looks.
struct WeatherLook {
  int order_ratio;  // percent of outings that become deliveries
  float factor;     // of the delivery centres' purchase prices
  std::string_view type_key;
  std::string_view icon;
  std::string_view tip_icon;
  std::string_view tip_key;
  std::string_view hud_clip;
};

// Any value other than the three snows and suns looks like the sun.
const WeatherLook& LookOf(EWeatherType weather);

// The cycle's row of the day that lies so many days after today (negative for past days). The days
// before the first are all the first row's.
int WeatherRowIndex(int64_t total_day, int64_t day_after, int row_count);

// The language key of a day's name in the forecast: today, tomorrow, then the weekday (1 is
// Monday). An unknown weekday has no name.
std::string_view WeekdayKey(int64_t week_day, int64_t day_after);

}  // namespace doorstep
