#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "city/weather/weather_system_manager.h"
#include "core/session/time_manager.h"

namespace doorstep {

// Moves the clock on to the first day of the cycle, `first_day` or more days on, with this
// weather, and lets the weather change to it.
inline void TurnTheWeatherTo(EWeatherType weather, int first_day) {
  int days = first_day;
  while (WeatherSystemManager::GetWeatherConfig(days).WeatherType() != weather) {
    ASSERT_LT(++days, 30) << "the cycle has that weather";
  }
  TimeData time = TimeManager::Instance().Time();
  const int64_t day = time.GetTotalDay() + days;
  time.month = day / GAME_DAYS_OF_MONTH;
  time.day = day % GAME_DAYS_OF_MONTH;
  TimeManager::Instance().SetTime(time);
  WeatherSystemManager::Instance()->ChangeWeather();
  ASSERT_EQ(WeatherSystemManager::Instance()->CurrentWeatherType(), weather);
}

}  // namespace doorstep
