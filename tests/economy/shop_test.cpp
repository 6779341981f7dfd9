// The shop, the speed-ups, offline earnings and the daily rewards, played.

#include "core/language/language_manager.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/daily/panels/diamond_ui.h"
#include "economy/daily/panels/receive_award.h"
#include "economy/rewards/panels/bonus_ui.h"
#include "economy/rewards/panels/coin_tips_ui.h"
#include "economy/rewards/panels/reward_gain_ui.h"
#include "economy/rewards/panels/reward_show_ui.h"
#include "economy/shop/panels/shop_ui.h"
#include "rooms/room_manager.h"
#include "save/values/balances.h"
#include "save/values/daily.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

// The daily panels that nothing opens yet, filled as their own Init fills them, and a list of
// rewards that is only shown, with the Christmas shop's piece as it shows one.
DOORSTEP_PANEL_SHOT(DiamondUI,
                    {"DiamondUI", "DiamondUI", "wait 0.6", [] { DiamondUI::Instance()->Init(); }});
DOORSTEP_PANEL_SHOT(ReceiveAward, {"ReceiveAward", "ReceiveAward", "wait 0.6",
                                   [] { ReceiveAward::Instance()->Init(); }});
DOORSTEP_PANEL_SHOT(RewardShowUI, {"RewardShowUI", "RewardShowUI", "wait 0.6", [] {
                                     RewardShowUI::Instance()->InitUI(
                                         Tr("ActivityChristmasUI_GotTitle"), "",
                                         {{RewardType::Furniture, 1, 427}});
                                   }});

using State = ShopUI::DiamondButtonState;

// Plays the panels by taps and compares the saved balances and counts with what the screen shows.
// Tests set options_.prefs before Start, which launches the game with them; a balance changed
// later has to go through its own setter.
class ShopTest : public DistrictTest {
 protected:
  static State ShopState() { return ShopUI::Instance()->AdsButtonState(); }
  // Reads the text without its markup, so that styling does not affect a comparison.
  static std::string TextOf(std::string target) {
    return Find(std::move(target))->Get<Text>()->PlainContent();
  }
  // Whether the target is on screen now.
  bool Shows(std::string_view target) {
    // With a timeout of 0 the script does not wait, so a panel that is still to open counts as not
    // shown.
    return FailureOf(Concat("wait-for ", target, " 0")).empty();
  }
  // Lets the video run to its end: the card must appear, then go by itself within 10 seconds. The
  // last 0.2 seconds leave time for the reward to be paid before the caller checks it.
  void WatchVideo(std::string_view button) {
    Play(Concat("tap ", button, " \n wait-for VideoCard \n wait-gone VideoCard 10 \n wait 0.2"));
  }
};

// Uses up the whole day's offer, one free claim and three videos, then crosses midnight with the
// shop left open.
TEST_F(ShopTest, TheDailyDiamondsComeBackAfterServerMidnight) {
  Start();
  Play("tap MainUI/Shop \n wait-for ShopUI/DailyDiamond/Free");
  // The dot stands for the unclaimed free diamonds, so it goes out with that claim though videos
  // are still on offer.
  EXPECT_TRUE(Shows("MainUI/Shop/RedDot"));
  Play("tap ShopUI/DailyDiamond/Free \n wait 0.1");
  EXPECT_EQ(GameDataManager::Diamond(), 15);
  EXPECT_FALSE(Shows("MainUI/Shop/RedDot"));
  for (int i = 0; i < 3; ++i) WatchVideo("ShopUI/DailyDiamond/Video/Ads");
  // Four claims of 15. The free one is not a video, so the count below is 3 and not 4.
  EXPECT_EQ(GameDataManager::Diamond(), 60);
  EXPECT_EQ(GameDataManager::DailyAdsCount(), 3);
  // An assertion that stops the test, since the countdown read next belongs to the Wait state.
  ASSERT_EQ(ShopState(), State::Wait);
  // 09:00 and a little, by the server's clock.
  EXPECT_THAT(TextOf("ShopUI/DailyDiamond/Wait/Countdown"), testing::StartsWith("14:5"));

  // Midnight comes while the shop is open.
  Play("away 54000 \n wait 2");
  // 54000 seconds are 15 hours, which carries the clock from just after 09:00 to just after
  // midnight. The shop was not reopened, so it must have renewed its button while on screen.
  EXPECT_EQ(ShopState(), State::FreeToGet);
  Play("tap ShopUI/DailyDiamond/Free");
  EXPECT_EQ(GameDataManager::Diamond(), 75);
}

TEST_F(ShopTest, AVideoClosedEarlyPaysAndCountsNothingAndTheMusicReturns) {
  // One claim already made puts the video button in place of the free one.
  options_.prefs = {{"VideoForGetDiamond", 1}, {"VideoForGetDiamond_time", 2027004}};
  Start();
  // Taken before the video starts, as the volume to which the music must return; the video itself
  // holds it at 0.
  const float music = SoundManager::Instance()->Music().Volume();
  Play("tap MainUI/Shop \n tap ShopUI/DailyDiamond/Video/Ads \n wait-for VideoCard \n wait 1");
  EXPECT_EQ(SoundManager::Instance()->Music().Volume(), 0);
  Play("tap VideoCard/Close \n wait-gone VideoCard \n wait 4");
  // Checked four seconds after the card has gone, so that a reward paid late would be noticed.
  EXPECT_EQ(GameDataManager::Diamond(), 0);
  EXPECT_EQ(GameDataManager::DailyAdsCount(), 0);
  EXPECT_EQ(SoundManager::Instance()->Music().Volume(), music);
  // The mark that a video is showing must be cleared on an early close too, not just when one is
  // watched through.
  EXPECT_FALSE(OrvADSManager::AdsShowing());
}

// A ticket stands in for the video and pays the same 15 diamonds, but leaves DailyAdsCount alone,
// so it brings no video milestone nearer.
TEST_F(ShopTest, ATicketPaysWithoutCountingAVideo) {
  options_.prefs = {
      {"scene1Diamond", 120}, {"VideoForGetDiamond", 1}, {"VideoForGetDiamond_time", 2027004}};
  Start();
  Play("tap MainUI/Shop \n tap ShopUI/AdsSkip/Buy");
  EXPECT_EQ(GameDataManager::Diamond(), 70);
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 3);
  // With tickets in hand the video button asks first, through AdsSkipUI, and no video card
  // appears.
  Play("tap ShopUI/DailyDiamond/Video/Ads \n tap AdsSkipUI/Use");
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 2);
  // The 70 left after buying the tickets, and 15 for the claim.
  EXPECT_EQ(GameDataManager::Diamond(), 85);
  EXPECT_EQ(GameDataManager::DailyAdsCount(), 0);

  // Closing the shop under the question spends nothing.
  Play("tap ShopUI/DailyDiamond/Video/Ads \n wait-for AdsSkipUI");
  // Closed from code, because the question is open above the shop. It must go with the shop, and
  // with the ticket unspent.
  ShopUI::Instance()->Close();
  Play("wait 0.2");
  EXPECT_FALSE(Shows("AdsSkipUI"));
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 2);
  EXPECT_EQ(GameDataManager::Diamond(), 85);
}

// One diamond short, at 1599, the purchase ends in a tip and the confirming question never opens.
// At exactly 1600 it goes through and leaves 0.
TEST_F(ShopTest, PackPricesFollowTheBalance) {
  options_.prefs = {{"scene1Diamond", 1599}, {"TotalRenterExp", 1}};
  Start();
  Play("tap MainUI/Shop \n tap ShopUI/Pack1/Buy \n wait-for CommonTipsUI");
  EXPECT_FALSE(Shows("SecondConfirmUI"));
  EXPECT_EQ(GameDataManager::Diamond(), 1599);
  GameDataManager::Diamond.Set(1600);
  // The balance was set behind the panel's back, so the panel is told to read it again before the
  // next tap.
  ShopUI::Instance()->RefreshTopText();
  Play("tap ShopUI/Pack1/Buy \n tap SecondConfirmUI/Confirm");
  EXPECT_EQ(GameDataManager::Diamond(), 0);
  // The 1 it started with and 200 from the pack.
  EXPECT_EQ(GameDataManager::TotalRenterExp(), 201);
}

// The shop is closed before the pass is set and opened again after, so the button is judged on a
// fresh opening.
TEST_F(ShopTest, TheRemoveAdsPassShowsOnlyWhileItRuns) {
  options_.prefs = {{"VideoForGetDiamond", 1}, {"VideoForGetDiamond_time", 2027004}};
  Start();
  Play("tap MainUI/Shop \n wait 0.2");
  EXPECT_FALSE(Shows("ShopUI/DailyDiamond/Video/RemoveAds"));
  ShopUI::Instance()->Close();
  // A day of the pass, from now.
  GameDataManager::RemoveAdsExpireClock.Set(static_cast<int>(
      (TimeManager::Instance().GetServerDateTime() - DateTime::UnixEpoch()).TotalSeconds() +
      86400));
  Play("wait 0.1 \n tap MainUI/Shop \n tap ShopUI/DailyDiamond/Video/RemoveAds");
  // The pass pays the same 15 as a video. Unlike a ticket, it also adds to DailyAdsCount, besides
  // its own two counters.
  EXPECT_EQ(GameDataManager::Diamond(), 15);
  EXPECT_EQ(GameDataManager::TodayGetDiamondTimesFromRemoveAds(), 1);
  EXPECT_EQ(GameDataManager::ToayTotalSkipAds(), 1);
  EXPECT_EQ(GameDataManager::DailyAdsCount(), 1);
}

// Follows one pool through being folded into the HUD, a restart that adds to it, and a doubled
// payout that empties it.
TEST_F(ShopTest, OfflineEarningsAreCollectedFoldedAwayOrDoubled) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  Restart(3600);
  Play("wait-for OfflineUI/Collect");
  // 3600 seconds away are 60 minutes in the pool.
  EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 60);
  // Folded away, it waits in the HUD, across a restart.
  Play("tap OfflineUI/Close \n wait-gone OfflineUI \n wait-for MainUI/OfflinePool");
  EXPECT_EQ(TextOf("MainUI/OfflinePool/Value"), "100");
  Restart(120);
  Play("wait-for OfflineUI/Collect");
  // The two further minutes join the hour that was left uncollected and do not replace it. At
  // least 61 is asked for, which allows for a part of a minute being dropped.
  EXPECT_GE(TimeManager::Instance().GetOfflinePoolMinute(), 61);
  Play("tap OfflineUI/Double/Ads \n wait-for VideoCard \n wait-gone VideoCard 10 \n wait 0.2");
  // Paid in the frame that emptied the pool; the coins that fly only show it.
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 300 + 200);
  // Emptied together with the payment, so a restart between the two cannot pay the same minutes
  // twice.
  EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 0);
  Play("wait 1.5");
  // The HUD's button goes too once there is nothing left to collect.
  EXPECT_FALSE(Shows("MainUI/OfflinePool"));
}

// LC_Helper::OfflineCoinsFor turns negative minutes into negative coins, so time running backwards
// has to be stopped before it reaches that formula. Here the pool stays at 0 and the panel stays
// shut.
TEST_F(ShopTest, AClockSetBackEarnsNothingOffline) {
  options_.prefs = {{"GuideInfo", -1}};
  Start();
  Restart(-3600);
  Play("wait 2");
  EXPECT_FALSE(Shows("OfflineUI"));
  EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 0);
}

// Seven videos reach several milestones, and one tap pays them together. Four videos alone pay 15,
// so 20 of the 35 come from those after the fourth.
TEST_F(ShopTest, AMilestoneClaimTakesEverythingDueOnce) {
  options_.prefs = {{"DailyAdsCount", 7}, {"TeamReward_time", 2027004}};
  Start();
  Play("tap MainUI/TeamReward \n tap TeamRewardUI/Get");
  EXPECT_EQ(GameDataManager::Diamond(), 35);
  // The mark moves to the full count, not by one milestone, which is why the button gives way to
  // AllClaimed.
  EXPECT_EQ(GameDataManager::DailyAdsCountGet(), 7);
  EXPECT_FALSE(Shows("TeamRewardUI/Get"));
  EXPECT_TRUE(Shows("TeamRewardUI/AllClaimed"));
}

// The panel is left with two quick presses of back and its claim button is never touched, yet the
// full pack arrives, and only once.
TEST_F(ShopTest, TheDailyPackPaysOnceHoweverItIsClosed) {
  Start();
  ReceiveAward::Instance()->Init();
  // No days remain in this profile, so the tip is the text for 0.
  EXPECT_EQ(TextOf("ReceiveAward/TimeLimitTips"), Tr("ReceiveAward_Tips", 0));
  Play("back \n back \n wait 0.5");
  EXPECT_FALSE(Shows("ReceiveAward"));
  EXPECT_EQ(GameDataManager::Diamond(), 40);
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 8);
}

// InitUI pays tickets and decoration coins at once, before any tap. Diamonds in the same list are
// not paid by it, so a caller has to grant those separately.
TEST_F(ShopTest, ABonusListPaysAsItAppearsAndClosesOnlyAfterASecond) {
  Start();
  BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, 3},
                               {BonusType::DecorationCoin, 0, 25},
                               {BonusType::Diamond, 0, 99},
                               {BonusType::ChessDice, 0, 2}});
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 3);
  EXPECT_EQ(BackpackLocalData::DecorationCoin(), 25);
  EXPECT_EQ(GameDataManager::Diamond(), 0) << "the list only shows diamonds";
  // The hint follows the last entry of the list, so the order of the entries matters here.
  EXPECT_FALSE(Shows("BonusUI/FurnitureTips")) << "the last entry, dice, needs no hint";
  Play("wait 0.5 \n back \n wait 0.5");
  // The press half a second in was ignored. The next one comes about 1.2 seconds after opening and
  // closes the list.
  EXPECT_TRUE(Shows("BonusUI"));
  Play("wait 0.2 \n back \n wait-gone BonusUI 1");
  // Closing must not pay what the opening has already paid.
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 3);
}

TEST_F(ShopTest, CoinTipsSayWhatCameAndWent) {
  Start();
  // A salary is passed as a positive amount and shown as a loss: 1234.6 is rounded to 1,235 and
  // given a minus. The satisfaction amount below arrives negative and keeps its one sign.
  const auto salary = CoinTipsUI::LookOf(CoinType::SalaryPay, 1234.6f);
  EXPECT_EQ(salary->amount, "-1,235");
  EXPECT_TRUE(salary->red);
  const auto satisfaction = CoinTipsUI::LookOf(CoinType::SatisfyRoomRent, -20);
  EXPECT_EQ(satisfaction->amount, "-20");
  EXPECT_TRUE(satisfaction->red);
  EXPECT_EQ(satisfaction->rise_to, 360);
  // The same tip through the HUD, which must remove itself within five seconds without a tap.
  MainUI::Instance()->GenerateCoinTips(CoinType::RoomRent, 48);
  Play("wait-for CoinTipsUI \n wait-gone CoinTipsUI 5");
}

// By default a list is granted when it closes. Opening another over it would lose the first, so
// the second Open grants the pending one before taking its place.
TEST_F(ShopTest, ARewardListIsGrantedOnceAndASecondOpenGrantsThePendingFirst) {
  Start();
  RewardGainUI::Instance()->Open({{RewardType::Diamond, 30}}, "Test");
  EXPECT_EQ(GameDataManager::Diamond(), 0) << "granted on closing";
  // Packs of one and four stars, outside the card event, are diamonds.
  RewardGainUI::Instance()->Open(
      {{RewardType::CollectionPack1, 3}, {RewardType::CollectionPack4, 2}}, "Test");
  EXPECT_EQ(GameDataManager::Diamond(), 30) << "the first list, granted by the second open";
  Play("wait 0.5");
  EXPECT_TRUE(Shows("RewardGainUI/PackExplain"));
  // Collect followed at once by back is two attempts to close, and the sum below allows for one
  // grant only.
  Play("tap RewardGainUI/Collect \n back \n wait 2");
  // 30 from the first list, then 30 for the three one-star packs and 120 for the two four-star
  // ones.
  EXPECT_EQ(GameDataManager::Diamond(), 30 + 30 + 120);

  // Granted as it opens, and not again as it closes.
  RewardGainUI::Instance()->Open({{RewardType::SkipAds, 2}}, "Test").SetConfig(true, false, false);
  // Read before the panel is closed, to show that SetConfig made the grant happen on opening; the
  // same 2 after Collect shows that it was not repeated.
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 2);
  Play("wait 0.5 \n tap RewardGainUI/Collect \n wait 2");
  EXPECT_EQ(GameDataManager::AdsSkipTickets(), 2);
}

// The panels that nothing opens yet, in both languages: nothing overflows. Their pictures are left
// in doorstep-economy/ of the temporary folder.
TEST_F(ShopTest, ThePanelsThatNothingOpensFitInBothLanguages) {
  // A five-digit balance gives the panels a wide number to fit.
  options_.prefs = {{"scene1Diamond", 12850}, {"GetMaxSceneIDKey", 1}};
  Start();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    // Set before the panels are opened, so that each is built with its texts in that language.
    LanguageManager::Instance().SetLanguageType(language);
    DiamondUI::Instance()->Init();
    // TempDir ends with its own separator, so the folder name follows {0} directly. The language
    // in the file name keeps the second round from overwriting the first.
    Play(Format("wait 0.6 \n shot {0}doorstep-economy/diamond-{1}.png", testing::TempDir(),
                language));
    // Each panel is closed before the next one opens, so that no picture shows two of them.
    DiamondUI::Instance()->Close();
    ReceiveAward::Instance()->Init();
    Play(
        Format("wait 0.6 \n shot {0}doorstep-economy/award-{1}.png", testing::TempDir(), language));
    ReceiveAward::Instance()->Close();
    // This list really pays its tickets and decoration coins, once per language, so only the
    // diamond balance can be compared across the loop.
    BonusUI::Instance()->InitUI({{BonusType::SkipAds, 0, 3}, {BonusType::DecorationCoin, 0, 25}});
    Play(
        Format("wait 0.6 \n shot {0}doorstep-economy/bonus-{1}.png", testing::TempDir(), language));
    BonusUI::Instance()->Close();
    RewardShowUI::Instance()->InitUI(Tr("FacePuzzleUI_RewardTitle"), "",
                                     {{RewardType::Diamond, 20}, {RewardType::Coin, 30}});
    Play(Format("wait 0.6 \n shot {0}doorstep-economy/show-{1}.png", testing::TempDir(), language));
    EXPECT_EQ(GameDataManager::Diamond(), 12850) << "a list that is only shown";
    // Collect on this panel just closes it, whereas on RewardGainUI it grants the list, so the
    // balance is compared again afterwards.
    Play("tap RewardShowUI/Collect \n wait-gone RewardShowUI");
    EXPECT_EQ(GameDataManager::Diamond(), 12850);
  }
}

}  // namespace
}  // namespace doorstep
