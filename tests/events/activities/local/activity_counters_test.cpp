/*
 * Checks the counters that activities keep in Prefs, and the pure rules that turn such numbers
 * into rolls, days and a red dot. The counter tests write through ActivityManager and read back
 * both through its getters and through the raw Prefs key, so a renamed key fails here even when
 * setter and getter still agree. The rule tests pass every input as an argument, so they need no
 * fixture, clock or stored state.
 */
#include <gmock/gmock.h>

#include "events/activities/cloud_activity_info.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_rules.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

using ActivityCountersTest = EngineTest;

TEST_F(ActivityCountersTest, TheSignInsDaysAreBitsUnderTheirOwnKeys) {
  ActivityManager::SetDaySigned(0);
  ActivityManager::SetDaySigned(2);
  EXPECT_EQ(Prefs::GetInt("SignFlag"), 0b101);
  EXPECT_TRUE(ActivityManager::GetDayIsSign(2));
  EXPECT_FALSE(ActivityManager::GetSignFlag(1));
  // Days count from 0, so signing 0 and 2 leaves bit 1 clear in 0b101, and the first three days
  // are not all signed until SetSignFlag fills that gap.
  EXPECT_FALSE(ActivityManager::CheckAllSign(3));
  ActivityManager::SetSignFlag(1, true);
  EXPECT_TRUE(ActivityManager::CheckAllSign(3));
  ActivityManager::SetSignFlag(0, false);
  EXPECT_EQ(ActivityManager::SignFlag(), 0b110);

  ActivityManager::UsedRepairCount.Set(2);
  EXPECT_EQ(Prefs::GetInt("UsedRepairCount"), 2);
  // Both values are non-zero here (0b110 and 2), so the zeros below show that one call clears the
  // marks and the spent make-ups together.
  ActivityManager::RefreshSign();
  EXPECT_EQ(ActivityManager::SignFlag(), 0);
  EXPECT_EQ(ActivityManager::UsedRepairCount(), 0);
}

TEST_F(ActivityCountersTest, TheDiceTracksCountersKeepTheirKeys) {
  ActivityManager::RichManAdsCount.Set(9);
  ActivityManager::DailyRollCount.Set(2);
  EXPECT_EQ(Prefs::GetInt("RichManAdsCountKey"), 9);
  EXPECT_EQ(Prefs::GetInt("DailyRollCountKey"), 2);
  EXPECT_EQ(ActivityManager::RichManCurrentStep(), 1);
  // Nine videos earn three rolls, and two are already used.
  EXPECT_EQ(ActivityManager::GetCanRollCount(), 1);
  ActivityManager::SetBlackFivePoinState(2, 5);
  EXPECT_EQ(Prefs::GetInt("BlackFive2"), 5);
  EXPECT_EQ(ActivityManager::GetBlackFivePointState(2), 5);
}

TEST(ActivityRulesTest, RollsNeedThreeVideosEachAndStopAtTenADayAndAtZero) {
  const struct {
    int rolls, videos, left;
  } cases[] = {
      {2, 9, 1},   {2, 8, 0},  {2, 5, 0}, {10, 90, 0}, {0, 3, 1},
      {0, 40, 10}, {9, 90, 1}, {4, 2, 0},  // a restored copy whose videos fall short of its rolls
  };
  // Each row works out as videos / 3, capped at 10, less the rolls made, and never below 0: 40
  // videos give 13, capped to 10, while 5 videos give 1, less 2 rolls, so 0.
  for (const auto& c : cases) {
    EXPECT_EQ(CanRollCount(c.rolls, c.videos), c.left) << c.rolls << " rolls, " << c.videos;
  }
}

TEST(ActivityRulesTest, DaysAreCalendarDaysAcrossTheTurnOfAYear) {
  // Only 90 minutes pass, yet the date changes once; below, the noon hour adds nothing to the six
  // days, and swapped arguments give a negative count.
  EXPECT_EQ(CalendarDaysBetween(DateTime(2024, 12, 31, 23, 0), DateTime(2025, 1, 1, 0, 30)), 1);
  EXPECT_EQ(CalendarDaysBetween(DateTime(2023, 12, 28), DateTime(2024, 1, 3, 12)), 6);
  EXPECT_EQ(CalendarDaysBetween(DateTime(2024, 1, 3), DateTime(2023, 12, 28)), -6);
}

TEST(ActivityRulesTest, TheSignInsDotWantsTodayUnsignedAndOnTheLastDayAMakeUp) {
  CloudActivityInfo week;
  week.StartTime = DateTime(2026, 12, 29);
  week.EndTime = DateTime(2027, 1, 4, 23, 59, 59);
  const DateTime last_day(2027, 1, 4, 10);
  // From 29 December, 1 January is index 3, and bit 3 of 0b0111 is clear.
  EXPECT_TRUE(SignRedPointOn(week, DateTime(2027, 1, 1, 8), 0b0111, 0));   // day 3, across the year
  EXPECT_FALSE(SignRedPointOn(week, DateTime(2027, 1, 1, 8), 0b1000, 0));  // day 3 signed
  EXPECT_FALSE(SignRedPointOn(week, DateTime(2026, 12, 28), 0, 3));        // before the week
  EXPECT_FALSE(SignRedPointOn(week, DateTime(2027, 1, 5), 0, 3));          // after it
  // The last day is index 6, and bit 3 is the gap. The final argument is the number of make-ups
  // left, so with 0 the gap can't be filled and the dot stays off.
  EXPECT_FALSE(SignRedPointOn(week, last_day, 0b110111, 0));  // day 3 missed, no make-up left
  EXPECT_TRUE(SignRedPointOn(week, last_day, 0b110111, 1));
  EXPECT_TRUE(SignRedPointOn(week, last_day, 0b111111, 0));  // every earlier day signed
}

}  // namespace
}  // namespace doorstep
