// The table's rows as the entrance and the HUD ask about them, on a server clock that the test
// sets. The tests' stand-in panel (tests/support/test_activity_panel.cpp) opens the follow
// activity, the jigsaw, the dice track and Christmas; the ring-back page has none.

#include "events/activities/local/activity_manager.h"

#include <gmock/gmock.h>

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/log.h"
#include "save/values/activities.h"
#include "support/engine_test.h"
#include "support/test_tables.h"

namespace doorstep {
namespace {

// Gives each test the same small Activity table, whose rows differ in the one thing a test asks
// about: no dates, a date range, a single date, no edition, no panel, or a type that appears
// twice. Tests name rows by id, so changing a row here changes what several of them prove.
class ActivityManagerTest : public EngineTest {
 protected:
  ActivityManagerTest() {
    UseTable(TableId::Activity, R"(
        {id: 1, ActivityType: Attention, HideWhenComplete: 1, ActivityValidVersion: [All]},
        {id: 2, ActivityType: Puzzle, ActivityTime: "2023/01/20 2023/01/26",
         ActivityShowTime: "20 - 26 Jan", ActivityValidVersion: [English, CHS]},
        {id: 3, ActivityType: RichMan, ActivityTime: "2023/01/20 2023/01/26",
         ActivityValidVersion: []},
        {id: 4, ActivityType: HYKBRingBackMusic, ActivityValidVersion: [All]},
        {id: 5, ActivityType: BlackFiveLuck, ActivityTime: "2022/12/28 2023/01/03",
         ActivityValidVersion: [All]},
        {id: 6, ActivityType: Puzzle, ActivityTime: "2023/02/01 2023/02/09",
         ActivityShowTime: "1 - 9 Feb", ActivityValidVersion: [All]},
        {id: 7, ActivityType: GoogleSummerSales, ActivityTime: "2023/01/20",
         ActivityValidVersion: [All]})");
    Vals::Instance().debug_mod = true;
    Vals::Instance().version = ActivityValidVersion::CHS;
  }

  // Sets the server clock that the date checks read; a test may call it again to move to another
  // moment.
  static void Today(std::string_view moment) { TimeManager::Instance().SetTestServerTime(moment); }
};

// Row 2 runs from 20 to 26 January, and both dates count as whole days: the last second of the
// 26th is inside, and midnight one second later is outside.
TEST_F(ActivityManagerTest, ARowIsInItsDaysFromTheFirstToTheLastWhateverTheHour) {
  for (const auto* moment : {"2023-01-20 00:00:00", "2023-01-23 12:00:00", "2023-01-26 23:59:59"}) {
    Today(moment);
    EXPECT_TRUE(ActivityManager::CheckIsInActivityTime(2)) << moment;
  }
  for (const auto* moment : {"2023-01-19 23:59:59", "2023-01-27 00:00:00"}) {
    Today(moment);
    EXPECT_FALSE(ActivityManager::CheckIsInActivityTime(2)) << moment;
  }
  // An id without a row counts as out of its days.
  EXPECT_FALSE(ActivityManager::CheckIsInActivityTime(99));
}

TEST_F(ActivityManagerTest, NoDaysIsAlwaysAndQuietWhereDaysThatCannotBeReadAreNever) {
  std::vector<std::string> lines;
  // The listener holds a reference to the local lines, so it has to be removed before the test
  // returns. The checks in between are EXPECTs, which don't leave the function early, so the reset
  // at the end is reached even when one fails.
  SetLogListener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Today("2023-01-20 10:00:00");
  EXPECT_TRUE(ActivityManager::CheckIsInActivityTime(1));
  EXPECT_TRUE(lines.empty());
  // Row 7 has one date where a range needs two. It is refused and logged as a time format error,
  // unlike row 1, whose missing ActivityTime means no limit and logs nothing.
  EXPECT_FALSE(ActivityManager::CheckIsInActivityTime(7));
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("时间格式错误")));
  SetLogListener(nullptr);
}

TEST_F(ActivityManagerTest, AnOfferWantsTheEditionTheDaysAndAPanelWhereOneOpens) {
  Today("2023-01-21 10:00:00");
  EXPECT_TRUE(ActivityManager::CheckActivityValid(1));   // All, always
  EXPECT_TRUE(ActivityManager::CheckActivityValid(2));   // CHS listed, in its days
  // The clock is within row 3's dates, so its empty edition list alone refuses it.
  EXPECT_FALSE(ActivityManager::CheckActivityValid(3));  // no edition at all
  EXPECT_FALSE(ActivityManager::CheckActivityValid(4));  // its page has no panel
  EXPECT_FALSE(ActivityManager::CheckActivityValid(6));  // not yet
  Vals::Instance().version = ActivityValidVersion::French;
  // Row 2 lists only English and CHS, so a change of edition withdraws it even within its dates,
  // while All still covers row 1.
  EXPECT_FALSE(ActivityManager::CheckActivityValid(2));
  EXPECT_TRUE(ActivityManager::CheckActivityValid(1));
  // Never the follow activity on the channel that forbids naming other services.
  Vals::Instance().cur_android_channel_type = AndroidChannelType::xiaomi;
  EXPECT_FALSE(ActivityManager::CheckActivityValid(1));
}

TEST_F(ActivityManagerTest, TheFollowActivityHidesOnceTwoPagesAreFollowed) {
  Today("2023-01-21 10:00:00");
  GameDataManager::Activity_Attention.Set(0b001);
  EXPECT_FALSE(ActivityManager::IsActivityComplete(1));
  // Each followed page is one bit. 0b001 has one bit set and 0b101 has two, so completion depends
  // on how many are set, not on which.
  GameDataManager::Activity_Attention.Set(0b101);
  EXPECT_TRUE(ActivityManager::IsActivityComplete(1));
  // Row 1 sets HideWhenComplete and has no dates, so here completion is what withdraws the offer.
  EXPECT_FALSE(ActivityManager::CheckActivityValid(1));
}

TEST_F(ActivityManagerTest, TheTypesRowsGiveTheFirstAndLastIdsAndTheLastsDates) {
  // Puzzle has rows 2 and 6. The two lookups have similar names but opposite answers:
  // GetActivityIDFromUniqueId gives the first row, GetActivityIdByUniqueId the last, and the show
  // time comes from the last as well. Swapping them would go unnoticed for a type with a single
  // row.
  EXPECT_EQ(ActivityManager::GetActivityIDFromUniqueId(ActivityUniqueId::Puzzle), 2);
  EXPECT_EQ(ActivityManager::GetActivityIdByUniqueId(ActivityUniqueId::Puzzle), 6);
  EXPECT_EQ(ActivityManager::GetActivityShowTime(ActivityUniqueId::Puzzle), "1 - 9 Feb");
  EXPECT_EQ(ActivityManager::GetActivityIdByUniqueId(ActivityUniqueId::Christmas2022), -1);
  EXPECT_EQ(ActivityManager::GetActivityShowTime(ActivityUniqueId::Christmas2022), "");
}

TEST_F(ActivityManagerTest, TheSalesDayCountsCalendarDaysAcrossNewYearAndSendsOnceADay) {
  Today("2023-01-02 10:00:00");
  // From 28 December to 2 January is five days, counted from 0 on the first day; a type without a
  // row gives -1.
  EXPECT_EQ(ActivityManager::GetActivityDaysFromBegin(ActivityUniqueId::BlackFiveLuck), 5);
  EXPECT_EQ(ActivityManager::GetActivityDaysFromBegin(ActivityUniqueId::SevenSign), -1);
  // Events may already be recorded, so the new ones are found by their offset from this size. The
  // ASSERT on the count below keeps the indexing in range.
  const size_t before = Analytics::Recent().size();
  ActivityManager::BlackFiveActivityPoint(0);
  ActivityManager::BlackFiveActivityPoint(0);
  ActivityManager::BlackFiveActivityPoint(7);
  ASSERT_EQ(Analytics::Recent().size(), before + 2);
  // The event numbers days from 1, so five days after the start is d6. The same 6 is stored for
  // point 0, which is how its second call on that day sends nothing. Point 7 keeps its own state
  // and still sends, under the name Unknow.
  EXPECT_THAT(Analytics::Recent()[before].name, testing::StartsWith("BlackFive:d6:"));
  EXPECT_THAT(Analytics::Recent()[before].name, testing::EndsWith(":Enter"));
  EXPECT_THAT(Analytics::Recent()[before + 1].name, testing::EndsWith(":Unknow"));
  EXPECT_EQ(ActivityManager::GetBlackFivePointState(0), 6);
}

TEST_F(ActivityManagerTest, ADoneTaskLightsTheJigsawsDotUntilItIsClaimed) {
  // With 101 as the only task, the dot depends on it alone: OnFinishOneMission lights it, and
  // SetMissionToFinishList, which records the claim, puts it out.
  UseTable(TableId::ActivityMission,
           "{id: 101, Type: TalkLandlord, Param: [1], Desc: \"ActivityMission_108\"}");
  EXPECT_FALSE(ActivityManager::PuzzleRedPoint());
  ActivityMissionManager::Instance()->OnFinishOneMission(101);
  EXPECT_TRUE(ActivityManager::PuzzleRedPoint());
  ActivityMissionManager::Instance()->SetMissionToFinishList(101);
  EXPECT_FALSE(ActivityManager::PuzzleRedPoint());
}

}  // namespace
}  // namespace doorstep
