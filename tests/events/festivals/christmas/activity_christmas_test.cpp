// The Christmas activity's rules: the days' states across a new year, the tenth day that waits,
// the festive pieces' defaults, refund and revert, today's tasks and claims, the once-a-day
// stamps across a new year, and a re-dated window that starts its sign-in, claims and stamps
// afresh while keeping the coins and the pieces.

#include <gmock/gmock.h>

#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/storage/prefs.h"
#include "save/values/activity_progress.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "tables/christmas_activity_mission.h"

namespace doorstep {
namespace {

using enum ChristmasDayState;

TEST(ChristmasRulesTest, EachDaysStateAcrossTheTurnOfAYear) {
  const DateTime first(2026, 12, 28);
  const DateTime today(2027, 1, 2, 15);  // day 5, from 0
  // Bit n of the flag stands for day n, counted from 0. Day 1 is past and unsigned: with no
  // make-ups counted it can be repaired, with 5 it stays UnSign. Day 5 is today, so it is Signing
  // until its own bit is set, and day 6 is still to come.
  const struct {
    int day, flag, makeups;
    ChristmasDayState state;
  } cases[] = {
      {0, 0b1, 0, Signed},  {1, 0b1, 0, RepairSign},  {1, 0b1, 5, UnSign},
      {5, 0b1, 0, Signing}, {5, 0b100000, 0, Signed}, {6, 0, 0, WaitSign},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChristmasDayStateOf(c.day, first, today, c.flag, c.makeups), c.state) << c.day;
  }
  // The tenth day waits for the nine before it.
  const DateTime tenth(2027, 1, 6, 9);
  // 6 January is day 9, the tenth, but bit 2 is missing from the flag. The day therefore waits
  // even though its date has come.
  EXPECT_EQ(ChristmasDayStateOf(9, first, tenth, 0b111111011, 0), WaitSign);
  EXPECT_EQ(ChristmasDayStateOf(9, first, tenth, 0b111111111, 0), Signing);
  // Only the first nine bits are asked for. The tenth bit neither spoils a full nine nor stands in
  // for them.
  EXPECT_TRUE(ChristmasNineSigned(0b1111111111));
  EXPECT_FALSE(ChristmasNineSigned(0b1000000000));
}

TEST(ChristmasRulesTest, IdsOfTasksPiecesAndTheirShops) {
  // A task's id is the day from 1 times a hundred, plus the slot from 1: day 9 and slot 2 give 10
  // × 100 + 3 = 1003.
  EXPECT_EQ(ChristmasTaskId(0, 0), 101);
  EXPECT_EQ(ChristmasTaskId(9, 2), 1003);
  // A series starts at the piece whose last two digits are 01. The shop comes from the first three
  // digits plus 9900: 112 in 1120503 gives 10012.
  EXPECT_EQ(FestiveSeriesStart(1010504), 1010501);
  EXPECT_EQ(FestiveFacilityOf(1010504), 10001);
  EXPECT_EQ(FestiveFacilityOf(1120503), 10012);
}

class ActivityChristmasTest : public EngineTest {
 protected:
  void SetUp() override {
    // The window holds ten days, 16 to 25 December with both ends counted, so day index 9 falls on
    // the 25th.
    UseTable(TableId::Activity,
             R"({id: 4, ActivityType: "Christmas2022", ActivityTime: "2026/12/16 2026/12/25",
                 ActivityValidVersion: ["All"]})");
    UseTable(TableId::FacilityFurnitureActivity,
             R"({id: 1010501, NeedCoin: 0}, {id: 1010502, NeedCoin: 100},
                {id: 1010503, NeedCoin: 200}, {id: 1010504, NeedCoin: 300})");
    // The three shops cover one default, none, and two, where only the first kind gives a starting
    // piece.
    UseTable(TableId::Facility,
             R"({id: 10001, ActivityDefaultFurnitureList: [1010501]},
                {id: 10002, ActivityDefaultFurnitureList: []},
                {id: 10003, ActivityDefaultFurnitureList: [1030501, 1030601]})");
    // The first day has tasks in slots 0 and 1 but none in slot 2, and the second day has only
    // one. The tests use the empty slot on purpose.
    UseTable(TableId::ChristmasActivityMission,
             R"({id: 101, TargetFurniture: 1010502, RewardNum: 10},
                {id: 102, TargetFurniture: 1010504, RewardNum: 20},
                {id: 201, TargetFurniture: 1010503, RewardNum: 10})");
    Vals::Instance().debug_mod = true;
    // The clock is put on the window's first day before Init, and the tables stand before both, so
    // that Init meets an open window with its data in place.
    At("2026-12-16 10:00:00");
    christmas().Init();
  }

  static void At(std::string_view server_time) {
    TimeManager::Instance().SetTestServerTime(server_time);
  }
  static ActivityChristmasManager& christmas() { return ActivityChristmasManager::Instance(); }
};

TEST_F(ActivityChristmasTest, PiecesStartAtTheirDefaultsAndRefundOnceWhatWasPaid) {
  EXPECT_EQ(christmas().GetFurnitureId(10001), 1010501);
  EXPECT_EQ(christmas().GetFurnitureId(10002), 0) << "no default";
  EXPECT_EQ(christmas().GetFurnitureId(10003), 0) << "two defaults are none";
  // Asking for a piece must not write its default to the prefs; only a set or a revert does.
  EXPECT_EQ(Prefs::GetString("ActivityChristmasFacilityIdFlag"), "") << "defaults are not saved";
  EXPECT_EQ(christmas().GetFacilityBuildRefund(10001), 0) << "the default is free";

  christmas().SetFurnitureId(10001, 1010504);
  // The refund adds up the whole series as far as the piece that stands, not just its own price: 0
  // + 100 + 200 + 300 = 600.
  EXPECT_EQ(christmas().GetFacilityBuildRefund(10001), 600);
  christmas().RevertFurnitureId(10001);
  EXPECT_EQ(christmas().GetFurnitureId(10001), 1010501);
  EXPECT_EQ(christmas().GetFacilityBuildRefund(10001), 0) << "a second demolition pays nothing";
  christmas().RevertFurnitureId(10002);
  // A revert saves the default it returns to, even where there is none and the piece is 0. Each
  // shop is written as its id, an equals sign and its piece, with & between shops.
  EXPECT_EQ(Prefs::GetString("ActivityChristmasFacilityIdFlag"), "10001=1010501&10002=0");
}

TEST_F(ActivityChristmasTest, TodaysTasksAreDoneByTheirPiecesAndClaimedOnce) {
  // The answer for a slot without a task depends on whether anything has been claimed: it is no
  // while the claims are empty, and yes once task 101 is claimed further down.
  EXPECT_FALSE(christmas().IsGotRewardByIndex(2)) << "nothing claimed yet, even an empty slot";
  EXPECT_EQ(christmas().GetMissionCompleteCount(), 0);
  christmas().SetFurnitureId(10001, 1010502);
  EXPECT_TRUE(christmas().IsTaskFinishedByIndex(0));
  EXPECT_FALSE(christmas().IsTaskFinishedByIndex(1));
  EXPECT_TRUE(christmas().IsShowRedpoint_Mission());
  ActivityChristmasManager::GetMissionReward(101);
  EXPECT_TRUE(christmas().IsGotRewardByIndex(0));
  EXPECT_TRUE(christmas().IsGotRewardByIndex(2)) << "a slot without a task counts as claimed";
  EXPECT_EQ(christmas().GetMissionCompleteCount(), 0);

  // On the next day slot 0 means task 201, which wants piece 1010503. The shop still has 1010502,
  // so yesterday's finished task does not carry over.
  At("2026-12-17 08:00:00");
  EXPECT_EQ(christmas().GetConfigByTodayIndex(0).Id(), 201);
  EXPECT_FALSE(christmas().IsTaskFinishedByIndex(0));
}

TEST_F(ActivityChristmasTest, TheRedPointWaitsForTheNineDaysBeforeTheTenth) {
  EXPECT_TRUE(christmas().IsShowChristmasRedPoint()) << "today is unsigned";
  ActivityChristmasManager::SetDaySigned(0);
  EXPECT_FALSE(christmas().IsShowChristmasRedPoint());
  // Day 0 is signed, but days 1 to 8 are not, so on the tenth day there is nothing to sign and the
  // point must stay dark.
  At("2026-12-25 20:00:00");
  EXPECT_EQ(christmas().GetDayIndex(), 9);
  EXPECT_FALSE(christmas().IsShowChristmasRedPoint()) << "days 2 to 9 are missing";
  // Nine bits set, days 0 to 8, which is just what the tenth day waits for.
  GameDataManager::ActivityChristmasSignFlag.Set(0b111111111);
  EXPECT_TRUE(christmas().IsShowChristmasRedPoint());
  EXPECT_EQ(christmas().DayState(9), Signing);
}

TEST_F(ActivityChristmasTest, OnceADayItemsComeBackOnTheFirstOfJanuary) {
  // The day of the year drops from 365 to 1 overnight, so a check that wanted a larger number than
  // the stamp's would keep the item locked. Item 4 shows that each item has a stamp of its own.
  At("2026-12-31 23:00:00");
  ActivityChristmasManager::SetBuyTime(3);
  EXPECT_FALSE(ActivityChristmasManager::IsAllowToday(3));
  EXPECT_TRUE(ActivityChristmasManager::IsAllowToday(4));
  At("2027-01-01 00:10:00");
  EXPECT_TRUE(ActivityChristmasManager::IsAllowToday(3));
}

TEST_F(ActivityChristmasTest, ANewWindowStartsItsDaysClaimsAndStampsAfreshButKeepsCoinsAndPieces) {
  ActivityChristmasManager::SetDaySigned(0);
  GameDataManager::ActivityChristmasUsedRepairCount.Set(2);
  ActivityChristmasManager::GetMissionReward(101);
  ActivityChristmasManager::SetBuyTime(3);
  ActivityChristmasManager::RefreshCoin(40);
  christmas().SetFurnitureId(10001, 1010503);
  // Init runs again with the saved window equal to the table's, so nothing is cleared and bit 0 of
  // the sign-in flag is still set.
  christmas().Init();  // the same window keeps everything
  EXPECT_EQ(GameDataManager::ActivityChristmasSignFlag(), 1);

  // What was saved belongs to last year's Christmas.
  Prefs::SetString("ActivityChristmasWindow", "2025/12/16 2025/12/25");
  // The saved window now differs from the one in the table, and this alone makes Init clear the
  // sign-in, the repair count, the claims and the shop stamps.
  christmas().Init();
  EXPECT_EQ(GameDataManager::ActivityChristmasSignFlag(), 0);
  EXPECT_EQ(GameDataManager::ActivityChristmasUsedRepairCount(), 0);
  EXPECT_EQ(GameDataManager::ActivityChristmasGetRewardMissionKeyFlag(), "");
  EXPECT_EQ(GameDataManager::ActivityChristmasShopItemFlag(), "");
  EXPECT_EQ(ActivityChristmasManager::ChristmasCoinNum(), 40);
  EXPECT_EQ(christmas().GetFurnitureId(10001), 1010503);
  // Init also saves the window it has just started, so the next Init finds the two equal and keeps
  // the new progress.
  EXPECT_EQ(Prefs::GetString("ActivityChristmasWindow"), "2026/12/16 2026/12/25");
}

}  // namespace
}  // namespace doorstep
