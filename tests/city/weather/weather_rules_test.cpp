// The weather's cycle and the forecast's day names, as plain arithmetic.

#include <gmock/gmock.h>

#include "city/weather/weather_rules.h"

namespace doorstep {
namespace {

TEST(WeatherRulesTest, ADayTakesTheRowOfItsPlaceInTheCycle) {
  struct Case {
    int64_t total_day, day_after;
    int rows, index;
  };
  for (const Case& c : std::initializer_list<Case>{
           {23, 0, 10, 3},   // today
           {23, 1, 10, 4},   // tomorrow
           {29, 0, 10, 9},   // the cycle's last
           {30, 0, 10, 0},   // and round again
           {0, 0, 10, 0},    // a fresh game
           {3, -6, 10, 0},   // the days before the first are the first's
           {10, -3, 10, 7},  // the chart's past week
           {25, 6, 12, 7},   // a cycle of twelve
       }) {
    EXPECT_EQ(WeatherRowIndex(c.total_day, c.day_after, c.rows), c.index)
        << "day " << c.total_day << " + " << c.day_after << " of " << c.rows;
  }
}

TEST(WeatherRulesTest, TheForecastNamesTodayTomorrowAndThenTheWeekdays) {
  EXPECT_EQ(WeekdayKey(3, 0), "WeatherUI_Today");
  EXPECT_EQ(WeekdayKey(7, 1), "WeatherUI_Tomorrow") << "whatever the weekday";
  EXPECT_EQ(WeekdayKey(1, 2), "WeatherUI_Monday");
  EXPECT_EQ(WeekdayKey(7, -1), "WeatherUI_Sunday") << "a past day of the chart";
  EXPECT_EQ(WeekdayKey(8, 3), "");
}

TEST(WeatherRulesTest, EachWeatherHasItsChanceFactorAndLook) {
  EXPECT_EQ(LookOf(EWeatherType::Sun).order_ratio, 30);
  EXPECT_EQ(LookOf(EWeatherType::SmallSnow).order_ratio, 60);
  EXPECT_EQ(LookOf(EWeatherType::BigSnow).order_ratio, 95);
  EXPECT_FLOAT_EQ(LookOf(EWeatherType::BigSnow).factor, 1.2f);
  EXPECT_EQ(LookOf(EWeatherType::SmallSnow).hud_clip, "snow1");
  EXPECT_EQ(LookOf(static_cast<EWeatherType>(7)).hud_clip, "sunny") << "any other is the sun's";
}

}  // namespace
}  // namespace doorstep
