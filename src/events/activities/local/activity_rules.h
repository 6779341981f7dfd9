// The arithmetic of the local activities, as plain functions: calendar days, the sign-in's red dot
// and the dice track's rolls.
#pragma once

#include "platform/base/date_time.h"

namespace doorstep {

struct CloudActivityInfo;

// Whether day `index` (from 0) is marked in a saved set of day marks, one bit a day; an index
// outside them never is.
constexpr bool DayMarked(int flags, int index) {
  return index >= 0 && index < 31 && (flags >> index & 1) != 0;
}

// Whole calendar days from the date of `from` to the date of `to`, across the turn of a year too.
int CalendarDaysBetween(DateTime from, DateTime to);

// Today unsigned, on a day of the window; on its last day with an earlier day unsigned, only while
// a make-up remains. Days count as calendar days from the window's first.
bool SignRedPointOn(const CloudActivityInfo& sign, DateTime now, int sign_flag, int makeups_left);

inline constexpr int kUsedAdsCount = 3;  // rewarded videos for one roll of the dice track
inline constexpr int kDailyRolls = 10;

// Rolls available with those counts: one for every three videos, at most ten a day. Never below 0,
// whatever a restored copy holds.
int CanRollCount(int daily_roll_count, int ads_count);

}  // namespace doorstep
