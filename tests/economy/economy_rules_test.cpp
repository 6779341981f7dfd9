// The arithmetic of the shop, the speed-ups, offline earnings and the daily rewards.

#include <gmock/gmock.h>

#include "economy/daily/milestones.h"
#include "economy/daily/panels/diamond_ui.h"
#include "economy/daily/panels/receive_award.h"
#include "economy/offline/offline_res.h"
#include "economy/offline/panels/offline_ui.h"
#include "economy/shop/panels/shop_ui.h"
#include "economy/shop/shop_util.h"
#include "economy/speedup/speedup_rules.h"

namespace doorstep {
namespace {

using State = ShopUI::DiamondButtonState;

// An unclaimed day is free even with no video loaded. After that the video offer stands while both
// counts are below four: three claims, or three without videos, still give AdsToGet, while a four
// in either gives Wait even with a video ready.
TEST(EconomyRulesTest, TheDailyDiamondsOfferOneFreeClaimAndThreeByVideo) {
  struct Case {
    int claims;
    int without_ads;
    bool loaded;
    State state;
  };
  for (const Case& c : {Case{0, 0, false, State::FreeToGet}, Case{1, 0, true, State::AdsToGet},
                        Case{1, 0, false, State::NoAds}, Case{3, 0, true, State::AdsToGet},
                        Case{4, 0, true, State::Wait}, Case{1, 4, true, State::Wait},
                        Case{2, 3, true, State::AdsToGet}}) {
    EXPECT_EQ(ShopUI::DailyDiamondState(c.claims, c.without_ads, c.loaded), c.state)
        << c.claims << " claims, " << c.without_ads << " without videos";
  }
}

// The shop spells out the whole countdown, while DiamondUI keeps just the largest unit, rounded
// down: at 18:30, five and a half hours before midnight, it shows 5H.
TEST(EconomyRulesTest, CountdownsRunToTheNextMidnight) {
  EXPECT_EQ(Shop_Util::GetLeftTimeStr(DateTime(2027, 1, 4, 23, 59, 30)), "00:00:30");
  EXPECT_EQ(Shop_Util::GetLeftTimeStr(DateTime(2027, 1, 5, 0, 0, 5)), "23:59:55");
  EXPECT_EQ(DiamondUI::GetLeftTimeStr(DateTime(2027, 1, 4, 18, 30, 0)), "5H");
  EXPECT_EQ(DiamondUI::GetLeftTimeStr(DateTime(2027, 1, 4, 23, 48, 0)), "12M");
  EXPECT_EQ(DiamondUI::GetLeftTimeStr(DateTime(2027, 1, 4, 23, 59, 30)), "30S");
}

// The floor grows by 200 a minute, so 30 minutes give 30 * 200 = 6000.
TEST(EconomyRulesTest, MinutesOfIncomeHaveFloors) {
  EXPECT_EQ(Shop_Util::OutputFloor(30), 6000);
  EXPECT_EQ(Shop_Util::OutputFloor(60), 12000);
  EXPECT_EQ(Shop_Util::OutputFloor(5), 1000);
}

// Seconds round up to whole minutes, so 61 costs 2, and a finished or overdue build costs nothing.
// BuildProgress takes the seconds left: 1 - 900 / 3600 = 0.75, held at 0 when more is left than
// the whole build takes.
TEST(EconomyRulesTest, ABuildCostsADiamondForEveryMinuteBegun) {
  EXPECT_EQ(FastBuildDiamonds(61), 2);
  EXPECT_EQ(FastBuildDiamonds(60), 1);
  EXPECT_EQ(FastBuildDiamonds(1), 1);
  EXPECT_EQ(FastBuildDiamonds(0), 0);
  EXPECT_EQ(FastBuildDiamonds(-5), 0);
  EXPECT_FLOAT_EQ(BuildProgress(900, 3600), 0.75f);
  EXPECT_FLOAT_EQ(BuildProgress(5000, 3600), 0);
}

// Coins are the product of the two arguments over five, 30 * 50 / 5 = 300, and a negative one
// passes straight through. The progress text stops at 240 minutes, so 700 reads the same.
TEST(EconomyRulesTest, AMinuteAwayEarnsAFifthOfAnHoursRent) {
  EXPECT_FLOAT_EQ(LC_Helper::OfflineCoinsFor(30, 50), 300);
  EXPECT_FLOAT_EQ(LC_Helper::OfflineCoinsFor(10, 20), 40);
  EXPECT_FLOAT_EQ(LC_Helper::OfflineCoinsFor(-260, 50), -2600);
  EXPECT_EQ(LC_Helper::OfflinePetsFor(120, 5), 5);
  EXPECT_EQ(OfflineUI::ProgressText(240), "04:00:00/04:00:00");
  EXPECT_EQ(OfflineUI::ProgressText(700), "04:00:00/04:00:00");
  EXPECT_EQ(OfflineUI::ProgressText(75), "01:15:00/04:00:00");
}

// The second number is the count already claimed up to. From 2, a third video reaches nothing new
// and a fourth does; from 7, a ninth still does not.
TEST(EconomyRulesTest, MilestonesWaitForTheirVideos) {
  EXPECT_FALSE(AnyMilestoneClaimable(3, 2));
  EXPECT_TRUE(AnyMilestoneClaimable(4, 2));
  EXPECT_TRUE(AnyMilestoneClaimable(7, 0));
  EXPECT_FALSE(AnyMilestoneClaimable(9, 7));
}

// Division drops the fraction towards zero: 1000 seconds past the end still gives 0, and a full
// day past gives -1.
TEST(EconomyRulesTest, TheDailyPackCountsWholeDaysLeft) {
  EXPECT_EQ(ReceiveAward::DaysLeft(1000, 0), 0);
  EXPECT_EQ(ReceiveAward::DaysLeft(0, 3 * 86400 + 5), 3);
  EXPECT_EQ(ReceiveAward::DaysLeft(86400 * 2, 86400), -1);
}

}  // namespace
}  // namespace doorstep
