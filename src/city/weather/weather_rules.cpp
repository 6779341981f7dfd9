/*
 * Holds the fixed look and numbers of each kind of weather, and works out which row of the cycle
 * and which name a day has. It keeps no state, so the same arguments give the same answer.
 */
#include "city/weather/weather_rules.h"

#include <array>

namespace doorstep {
namespace {

// Filled by position in WeatherLook's order. From sun to big snow the ratio climbs 30, 60, 95 and
// the factor 0.25, 0.45, 1.2, the last being the only one above 1.
constexpr WeatherLook kSun{30,
                           0.25f,
                           "WeatherUI_Sun",
                           "Common/WeatherIcon/wm_tq_qt",
                           "Common/WeatherIcon/wm_tq_qt2",
                           "WeatherTipsUI_Sun",
                           "sunny"};
constexpr WeatherLook kSmallSnow{60,
                                 0.45f,
                                 "WeatherUI_SmallSnow",
                                 "Common/WeatherIcon/wm_tq_xx",
                                 "Common/WeatherIcon/wm_tq_xx2",
                                 "WeatherTipsUI_SmallSnow",
                                 "snow1"};
constexpr WeatherLook kBigSnow{95,
                               1.2f,
                               "WeatherUI_BigSnow",
                               "Common/WeatherIcon/wm_tq_dx",
                               "Common/WeatherIcon/wm_tq_dx2",
                               "WeatherTipsUI_BigSnow",
                               "snow2"};

constexpr std::array<std::string_view, 7> kWeekdays = {
    "WeatherUI_Monday", "WeatherUI_Tuesday",  "WeatherUI_Wednesday", "WeatherUI_Thursday",
    "WeatherUI_Friday", "WeatherUI_Saturday", "WeatherUI_Sunday"};

}  // namespace

const WeatherLook& LookOf(EWeatherType weather) {
  switch (weather) {
    case EWeatherType::SmallSnow:
      return kSmallSnow;
    case EWeatherType::BigSnow:
      return kBigSnow;
    default:
      return kSun;
  }
}

int WeatherRowIndex(int64_t total_day, int64_t day_after, int row_count) {
  const int64_t day = total_day + day_after;
  // An empty table must stop here, before the division by row_count. With 7 rows, day 6 takes row
  // 6, day 7 row 0 and day 8 row 1.
  if (day < 1 || row_count <= 0) return 0;
  return static_cast<int>(day % row_count);
}

std::string_view WeekdayKey(int64_t week_day, int64_t day_after) {
  if (day_after == 0) return "WeatherUI_Today";
  if (day_after == 1) return "WeatherUI_Tomorrow";
  // Keeps the index below within 0 to 6.
  if (week_day < 1 || week_day > 7) return "";
  return kWeekdays[week_day - 1];
}

}  // namespace doorstep
