#pragma once

#include <cstdint>
#include <string>

namespace doorstep {

inline constexpr float REAL_SECONDS_OF_ONE_MINUTE = 0.5f;
inline constexpr int REAL_MINUTES_OF_ONE_HOUR = 30;  // Real seconds, despite the name.
inline constexpr int GAME_HOURS_OF_DAY = 24;
inline constexpr int GAME_DAYS_OF_MONTH = 10;
inline constexpr int GAME_DAYS_OF_WEEK = 7;
inline constexpr int kMinForOneDayInGame = GAME_HOURS_OF_DAY * 60;
inline constexpr int kSecondsForOneDay = GAME_HOURS_OF_DAY * REAL_MINUTES_OF_ONE_HOUR;
inline constexpr int kSecondsForOneMonth = GAME_DAYS_OF_MONTH * kSecondsForOneDay;

// A time of day written as hours × 100 + minutes, in minutes from midnight.
constexpr int64_t MinutesOfDay(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

// A moment of game time. Everything counts from 0, and a month has ten days.
struct TimeData {
  void AddMinutes(int64_t minutes);
  void AddTime(int64_t months, int64_t days, int64_t hours, int64_t minutes);

  // In game minutes.
  int64_t GetTotalTime() const { return (hour + GAME_HOURS_OF_DAY * GetTotalDay()) * 60 + minute; }
  int64_t GetTotalDay() const { return day + GAME_DAYS_OF_MONTH * month; }
  int64_t GetTotalWeek() const { return GetTotalDay() / GAME_DAYS_OF_WEEK; }
  // From 1 to 7.
  int64_t GetWeekendDay(int64_t day_after) const {
    return (GetTotalDay() + day_after) % GAME_DAYS_OF_WEEK + 1;
  }

  std::string GetTimeStr() const;    // "09:05"
  std::string ToString() const;      // The two largest units: "3d9h"
  std::string DebugTimeStr() const;  // "0month3d9h5m"

  bool operator==(const TimeData&) const = default;

  int64_t month = 0;
  int64_t day = 0;
  int64_t hour = 0;
  int64_t minute = 0;
};

}  // namespace doorstep
