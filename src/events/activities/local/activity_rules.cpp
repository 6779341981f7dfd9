/*
 * Plain arithmetic on dates, counts and day marks, with the clock and the saved values handed in
 * by the caller.
 */
#include "events/activities/local/activity_rules.h"

#include <algorithm>

#include "events/activities/cloud_activity_info.h"

namespace doorstep {

// Both times are cut to dates first, so 23:50 to 00:10 the next day is 1, not 0.
int CalendarDaysBetween(DateTime from, DateTime to) { return (to.Date() - from.Date()).Days(); }

bool SignRedPointOn(const CloudActivityInfo& sign, DateTime now, int sign_flag, int makeups_left) {
  const int today = CalendarDaysBetween(sign.StartTime, now);
  const int last = CalendarDaysBetween(sign.StartTime, sign.EndTime);
  if (today < 0 || today > last) return false;
  const bool unsigned_today = !DayMarked(sign_flag, today);
  if (today == last) {
    bool all_before = true;
    for (int day = 0; day < last; ++day) all_before = all_before && DayMarked(sign_flag, day);
    // In a seven-day window last is 6: on day 6 with day 2 unsigned, the dot needs a make-up left.
    if (!all_before) return unsigned_today && makeups_left > 0;
  }
  return unsigned_today;
}

int CanRollCount(int daily_roll_count, int ads_count) {
  if (daily_roll_count >= kDailyRolls) return 0;
  // With 7 videos and 1 roll used, (7 - 3) / 3 leaves 1 roll; with 0 videos and 2 used it is -2,
  // which becomes 0 below.
  const int by_videos = (ads_count - daily_roll_count * kUsedAdsCount) / kUsedAdsCount;
  return std::max(0, std::min(kDailyRolls - daily_roll_count, by_videos));
}

}  // namespace doorstep
