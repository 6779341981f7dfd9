// Christmas in a running district, on the shipped rows: a day signed or made up, and an item of
// the shop bought, each spent, marked and given in the frame of the call; what may not be done
// changes nothing.

#include <gtest/gtest.h>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "platform/storage/prefs.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using GameDataManager::ActivityChristmasShopItemFlag;
using GameDataManager::ActivityChristmasSignFlag;
using GameDataManager::ActivityChristmasUsedRepairCount;
using GameDataManager::ChristmasCoinNum;
using GameDataManager::Diamond;

// Each test starts its own district on day 0, 16 December 2026, then jumps the server's date with
// At instead of waiting. Nothing plays between a call and its checks, so an effect put off to a
// later frame would fail here.
class ChristmasInPlayTest : public DistrictTest {
 protected:
  void SetUp() override {
    options_.clock = DateTime(2026, 12, 16, 2).Ticks();  // 10:00 of the first day, UTC+8
    // The tests count diamonds from this 200.
    options_.prefs = {{"GuideInfo", -1}, {"scene1Diamond", 200}};
    Start();
  }
  // The date stays in force until the next call of At, and debug_mod is left on.
  static void At(std::string_view server_time) {
    Vals::Instance().debug_mod = true;
    TimeManager::Instance().SetTestServerTime(server_time);
  }
  static ActivityChristmasManager& christmas() { return ActivityChristmasManager::Instance(); }
  static float Coins() { return GameManager::Instance()->GetCoin(); }
};

TEST_F(ChristmasInPlayTest, ADayIsSignedOnceAndAMakeUpSpendsAndCountsWithIt) {
  using enum ChristmasSignOutcome;
  ASSERT_TRUE(christmas().CheckIsInActivityTime());
  EXPECT_EQ(christmas().SignDay(1, false), NotOpen) << "tomorrow";
  EXPECT_EQ(christmas().SignDay(0, true), NotOpen) << "today is not made up";
  EXPECT_EQ(christmas().SignDay(0, false), Signed);
  EXPECT_EQ(christmas().SignDay(0, false), NotOpen) << "signed already";
  EXPECT_EQ(Diamond(), 200);

  // Days count from 0 on the 16th, so today is day 6, and days 1 to 5 are missed and can be made
  // up.
  At("2026-12-22 10:00:00");
  // One short of the 20 a make-up costs; the refusal must leave flag, count and balance alone.
  Diamond.Set(19);
  EXPECT_EQ(christmas().SignDay(1, true), NoDiamond);
  EXPECT_EQ(ActivityChristmasSignFlag(), 1);
  EXPECT_EQ(ActivityChristmasUsedRepairCount(), 0);
  EXPECT_EQ(Diamond(), 19);

  Diamond.Set(200);
  // Five make-ups at 20 take 200 down to 100, and set bits 1 to 5 beside bit 0 of the day signed
  // first.
  for (int day = 1; day <= 5; ++day) EXPECT_EQ(christmas().SignDay(day, true), Signed) << day;
  EXPECT_EQ(Diamond(), 100);
  EXPECT_EQ(ActivityChristmasUsedRepairCount(), 5);
  EXPECT_EQ(ActivityChristmasSignFlag(), 0b111111);

  // Today is day 9. The 100 diamonds left would pay for day 6, so it is the five make-ups used
  // that close it.
  At("2026-12-25 10:00:00");
  EXPECT_EQ(christmas().DayState(6), ChristmasDayState::UnSign) << "no make-up left";
  EXPECT_EQ(christmas().SignDay(6, true), NotOpen);
  EXPECT_EQ(christmas().SignDay(9, false), NotOpen) << "the tenth waits for the nine";
  EXPECT_EQ(Diamond(), 100);
  EXPECT_EQ(ActivityChristmasSignFlag(), 0b111111);
}

TEST_F(ChristmasInPlayTest, AnItemIsPaidInChristmasCoinsAndGivenAndADailyOneOnceADay) {
  using enum ChristmasBuyOutcome;
  ChristmasCoinNum.Set(100);
  const float coins = Coins();
  EXPECT_EQ(christmas().Buy(1), Bought);  // 3,000 coins for 30
  EXPECT_EQ(Coins(), coins + 3000);
  EXPECT_EQ(ChristmasCoinNum(), 70);
  // The stamp is the item's id, then the server's year and day of the year: 16 December is day 350
  // of 2026.
  EXPECT_EQ(ActivityChristmasShopItemFlag(), "1=2026350");

  // The 70 left would cover another 30, so the refusal comes from the stamp.
  EXPECT_EQ(christmas().Buy(1), NotToday);
  EXPECT_EQ(christmas().Buy(5), NoCoin);  // a piece for 120
  EXPECT_EQ(christmas().Buy(99), NoItem);
  EXPECT_EQ(christmas().Buy(0), NoItem);
  EXPECT_EQ(ChristmasCoinNum(), 70);
  EXPECT_EQ(Coins(), coins + 3000);

  ChristmasCoinNum.Set(200);
  EXPECT_EQ(christmas().Buy(4), Bought);  // a piece for 80, with no limit
  EXPECT_EQ(christmas().Buy(4), Bought);
  EXPECT_EQ(Prefs::GetInt("BackpackFurniture416"), 2);
  EXPECT_EQ(ChristmasCoinNum(), 40);
  EXPECT_EQ(ActivityChristmasShopItemFlag(), "1=2026350") << "only daily items are stamped";

  At("2026-12-17 09:00:00");
  EXPECT_EQ(christmas().Buy(1), Bought) << "a new day";
  // Only 10 coins remain after 40 - 30, yet the answer is Over and not NoCoin: the end of the
  // event is reported ahead of the price.
  At("2026-12-26 09:00:00");
  EXPECT_EQ(christmas().Buy(1), Over);
  EXPECT_EQ(ChristmasCoinNum(), 10);
}

}  // namespace
}  // namespace doorstep
