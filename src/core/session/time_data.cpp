/*
 * Carries added game time from minutes up to months and formats the result as text.
 */
#include "core/session/time_data.h"

#include <fmt/format.h>

namespace doorstep {

void TimeData::AddMinutes(int64_t minutes) {
  // Each unit passes its overflow up before it is cut back: month 0, day 9, 23:59 plus one minute
  // becomes month 1, day 0, 00:00.
  minute += minutes;
  hour += minute / 60;
  minute %= 60;
  day += hour / GAME_HOURS_OF_DAY;
  hour %= GAME_HOURS_OF_DAY;
  month += day / GAME_DAYS_OF_MONTH;
  day %= GAME_DAYS_OF_MONTH;
}

void TimeData::AddTime(int64_t months, int64_t days, int64_t hours, int64_t minutes) {
  month += months;
  day += days;
  hour += hours;
  // Runs even for 0 minutes, since it also carries the hours and days added above.
  AddMinutes(minutes);
}

std::string TimeData::GetTimeStr() const { return fmt::format("{:02}:{:02}", hour, minute); }

std::string TimeData::ToString() const {
  if (month > 0) return fmt::format("{}month{}d", month, day);
  if (day > 0) return fmt::format("{}d{}h", day, hour);
  return fmt::format("{}h{}m", hour, minute);
}

std::string TimeData::DebugTimeStr() const {
  return fmt::format("{}month{}d{}h{}m", month, day, hour, minute);
}

}  // namespace doorstep
