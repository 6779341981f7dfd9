// The draw shop's payments: a paid draw pays two seconds after the tap, so the shop that is closed
// first pays nothing, a balance spent meanwhile buys nothing, and a video that ends after the
// day's last free draw grants nothing.
#include "core/vals.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"
#include "platform/canvas/button.h"
#include "save/values/balances.h"
#include "support/district_test.h"
#include "support/panel_shots.h"

namespace doorstep {
namespace {

// Runs the draw shop in a started game, with taps and waits played as scripts and the outcome read
// from the models. The saved values are set in the constructor so that they are in place before a
// test calls Start().
class LeaderDrawShopTest : public DistrictTest {
 protected:
  LeaderDrawShopTest() { options_.prefs = {{"scene1open_zone_id", 2}, {"scene1Diamond", 300}}; }
  static LeaderModel& Model() { return *LeaderManager::Instance().GetModel<LeaderModel>(); }
  static LeaderLotteryModel& Lottery() {
    return *LeaderManager::Instance().GetModel<LeaderLotteryModel>();
  }
  // Needs Start() first. It begins from the main screen, so a test that opens the shop twice must
  // close it in between.
  void OpenShop() {
    Play("wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1");
  }
};

// The waits sit on both sides of the two-second delay. After the early close the script runs 3
// seconds more, long enough for a payment that was not cancelled to show; with the shop left open,
// the balance is read at 1 second and again after 2.5.
TEST_F(LeaderDrawShopTest, APaidDrawWaitsForTheBoxAndPaysOnlyWhileTheShopIsOpen) {
  Start();
  OpenShop();
  // Closed by the back key before the box has dropped: nothing is paid, nothing drawn.
  Play(
      "tap LeaderLotteryShopUI/BtnGet \n wait 0.5 \n back \n wait-gone LeaderLotteryShopUI 1 \n"
      "wait 3");
  EXPECT_EQ(GameDataManager::Diamond(), 300);
  EXPECT_TRUE(Model().Infos().empty());

  // Left open, it pays once the box has dropped, and the card is shown.
  OpenShop();
  Play("tap LeaderLotteryShopUI/BtnGet \n wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), 300) << "not yet";
  Play("wait 1.5 \n wait-for LeaderLotteryUI 2");
  // One draw costs 30, so 300 becomes 270.
  EXPECT_EQ(GameDataManager::Diamond(), 270);
  EXPECT_EQ(Model().GetMyLeaderAllAmount(), 1);
}

// The tap is made with 300 diamonds, enough for ten draws, and the balance falls to 100 before the
// payment is due. Testing the balance at the tap alone would let the draw through.
TEST_F(LeaderDrawShopTest, TheBalanceIsTestedAgainJustBeforePaying) {
  Start();
  OpenShop();
  Play("tap LeaderLotteryShopUI/BtnGet10 \n wait 0.5");
  // Spent elsewhere while the box is on its way.
  GameDataManager::Diamond.Set(100);
  Play("wait 3");
  // The refused draw takes nothing at all: the 100 diamonds are not spent on a smaller batch.
  EXPECT_EQ(GameDataManager::Diamond(), 100);
  EXPECT_TRUE(Model().Infos().empty());
  Play("wait-gone LeaderLotteryUI 0");
}

TEST_F(LeaderDrawShopTest, AVideoAfterTheDaysLastFreeDrawGrantsNothing) {
  Start();
  OpenShop();
  while (Lottery().IsCanGetVideoToday()) Lottery().AddVideoGetLeaderTodayCount();
  // Called directly, as if a video begun while a draw was left had ended just now. The count must
  // be tested again here, because the offer was open when the shop was shown.
  LeaderLotteryShopUI::Instance()->AdsOver();
  EXPECT_TRUE(Model().Infos().empty());
  // The refused video is not counted either, so the count stays at the day's limit and does not
  // pass it.
  EXPECT_EQ(Lottery().VideoGetLeaderTodayCount(), Lottery().FreeAdsCount);
}

// Once the day's videos are spent, the offer is still there, grey, and a tap on it does nothing.
TEST_F(LeaderDrawShopTest, TheSpentVideoOfferStaysGrey) {
  Start();
  OpenShop();
  while (Lottery().IsCanGetVideoToday()) Lottery().AddVideoGetLeaderTodayCount();
  // The shop is closed and opened again to check the offer as it looks when the videos were spent
  // before the shop was opened.
  Play("back \n wait-gone LeaderLotteryShopUI 1");
  OpenShop();
  // The button has to be found and active yet not interactable; the ASSERT stops the test before a
  // missing object is dereferenced.
  const Ref<Object> offer = Find("LeaderLotteryShopUI/BtnGetAds/Ads");
  ASSERT_TRUE(offer && offer->Active());
  EXPECT_FALSE(offer->Get<Button>()->Interactable());
  Play("tap LeaderLotteryShopUI/BtnGetAds/Ads \n wait 1 \n wait-gone LeaderLotteryUI 0");
  EXPECT_TRUE(Model().Infos().empty());
}

// A shopkeeper's own panel has two developer buttons, seen only in developer mode: one more card,
// and the shopkeeper gone, from its shop too.
TEST_F(LeaderDrawShopTest, TheOwnPanelsDeveloperButtonsAddACardAndClearTheShopkeeper) {
  Start();
  Model().AddLeader(101, 0, LeaderGetType::Debug);
  LeaderSoloInfoUI::OpenPanel(101);
  Play("wait 0.5");
  // With developer mode off the button exists in the panel but is inactive, which is why it is
  // searched for and its own flag read.
  EXPECT_FALSE(LeaderSoloInfoUI::Instance()->GetObject().Search("BtnDebug")->ActiveSelf());
  LeaderSoloInfoUI::Instance()->Close();
  Play("wait 0.5");

  Vals& vals = Vals::Instance();
  // The whole object is copied because it is shared through Instance() and is put back on the last
  // line. Keep the checks in between as EXPECT: a failed ASSERT would leave the test before the
  // values are restored.
  const Vals before = vals;
  vals.debug_mod = vals.debug_mod_is_show = true;
  LeaderSoloInfoUI::OpenPanel(101);
  Play("wait 0.5 \n tap LeaderSoloInfoUI/LeaderContent/BtnDebug \n wait 0.2");
  // One card came from the test and one from the button.
  EXPECT_EQ(Model().GetLeader(101)->Amount, 2);
  Play("tap LeaderSoloInfoUI/LeaderContent/BtnDebugClear \n wait 0.2");
  // Clearing removes the whole entry, not one card, so the lookup gives null.
  EXPECT_FALSE(Model().GetLeader(101));
  vals = before;
}

// Takes the free video draw, so it needs no diamonds, and ends on the finished result. The pieces
// are joined into one string, so each line needs its closing newline to keep two commands apart.
constexpr const char* kFirstDraw =
    "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
    "tap LeaderLotteryShopUI/BtnGetAds/Ads \n wait-for LeaderLotteryUI/OpenBtn 5 \n"
    "tap LeaderLotteryUI/OpenBtn \n wait-for LeaderLotteryUI/Step2 10 \n wait 1";
const std::vector<std::pair<std::string, PrefValue>> kProsperous = {{"scene1open_zone_id", 2},
                                                                    {"scene1Diamond", 300}};

// The fields are the shot's name, the panel, the script that leads to it, a setup function or
// nothing, and the saved values to start from.
DOORSTEP_PANEL_SHOT(LeaderLotteryShopUI,
                    {"LeaderLotteryShopUI",
                     "LeaderLotteryShopUI",
                     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1",
                     {},
                     kProsperous});
DOORSTEP_PANEL_SHOT(LeaderLotteryUI,
                    {"LeaderLotteryUI", "LeaderLotteryUI", kFirstDraw, {}, kProsperous});
// The skip is tapped two seconds after the box is opened, so the picture shows the panel after the
// skip and not in the middle of the reveal.
DOORSTEP_PANEL_SHOT(
    LeaderLotteryUI_Ten,
    {"LeaderLotteryUI-ten",
     "LeaderLotteryUI",
     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
     "tap LeaderLotteryShopUI/BtnGet10 \n wait-for LeaderLotteryUI/OpenBtn 6 \n"
     "tap LeaderLotteryUI/OpenBtn \n wait 2 \n tap LeaderLotteryUI/SkipBtn \n wait 1",
     {},
     kProsperous});

// Mid-play: a box falling off the shelf, a card on its stage's backdrop, and an elite waiting for
// its reveal and then bursting open.
DOORSTEP_PANEL_SHOT(
    LeaderLotteryShopUI_Drop,
    {"LeaderLotteryShopUI-drop",
     "LeaderLotteryShopUI",
     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
     "tap LeaderLotteryShopUI/BtnGet10 \n wait 1.3",
     {},
     kProsperous});
// The fixed wait of 1.9 seconds picks the moment shown, so a change to the animation's timing
// changes this picture.
DOORSTEP_PANEL_SHOT(
    LeaderLotteryUI_Card,
    {"LeaderLotteryUI-card",
     "LeaderLotteryUI",
     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
     "tap LeaderLotteryShopUI/BtnGetAds/Ads \n wait-for LeaderLotteryUI/OpenBtn 5 \n"
     "tap LeaderLotteryUI/OpenBtn \n wait 1.9",
     {},
     kProsperous});

// The chef unlocked, and the next draw owed an elite.
void OweAnElite() {
  LeaderManager& leaders = LeaderManager::Instance();
  // Something must be unlocked first: until then draws come from the first pool, which does not
  // read the count set below.
  for (int card = 0; card < 3; ++card) {
    leaders.GetModel<LeaderModel>()->AddLeader(101, 0, LeaderGetType::Debug);
  }
  // The count of draws without an elite is not saved, so it has to be set on the running model and
  // cannot be given among the starting values.
  leaders.GetModel<LeaderLotteryModel>()->NotBestTime = 100;
}

// A macro and not a constant, so that a shot can append more steps by joining string literals. It
// stops at the elite that waits to be opened.
#define ELITE_DRAW                                                                 \
  "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n" \
  "tap LeaderLotteryShopUI/BtnGet \n wait-for LeaderLotteryUI/OpenBtn 6 \n"        \
  "tap LeaderLotteryUI/OpenBtn \n wait-for LeaderLotteryUI/OpenBestLeaderBtn 4 \n wait 0.6"

DOORSTEP_PANEL_SHOT(LeaderLotteryUI_Elite, {"LeaderLotteryUI-elite", "LeaderLotteryUI", ELITE_DRAW,
                                            OweAnElite, kProsperous});
// A quarter of a second after the tap catches the burst while it is still playing.
DOORSTEP_PANEL_SHOT(LeaderLotteryUI_EliteOpens,
                    {"LeaderLotteryUI-elite-opens", "LeaderLotteryUI",
                     ELITE_DRAW " \n tap LeaderLotteryUI/OpenBestLeaderBtn \n wait 0.25",
                     OweAnElite, kProsperous});
#undef ELITE_DRAW

// The coins give the coin shop a balance to show; the diamonds alone would leave it at none.
const std::vector<std::pair<std::string, PrefValue>> kWithCoins = {
    {"scene1open_zone_id", 2}, {"scene1Diamond", 300}, {"LeaderCoinNum", 70}};

// The history is filled by drawing, so one draw is made and confirmed first. The result panel must
// be gone before the shop's record button behind it is tapped.
DOORSTEP_PANEL_SHOT(
    LeaderRecordUI,
    {"LeaderRecordUI",
     "LeaderRecordUI",
     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
     "tap LeaderLotteryShopUI/BtnGetAds/Ads \n wait-for LeaderLotteryUI/OpenBtn 5 \n"
     "tap LeaderLotteryUI/OpenBtn \n wait-for LeaderLotteryUI/Step2 10 \n wait 1 \n"
     "tap LeaderLotteryUI/Step2/Bottom/BtnOK \n wait-gone LeaderLotteryUI 2 \n"
     "tap LeaderLotteryShopUI/BtnRecord \n wait 0.5",
     {},
     kProsperous});
DOORSTEP_PANEL_SHOT(
    LeaderPoolUI, {"LeaderPoolUI",
                   "LeaderPoolUI",
                   "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
                   "tap LeaderLotteryShopUI/BtnPool \n wait 0.5",
                   {},
                   kProsperous});
DOORSTEP_PANEL_SHOT(
    LeaderShopUI, {"LeaderShopUI",
                   "LeaderShopUI",
                   "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
                   "tap LeaderLotteryShopUI/BtnCoinShop \n wait 0.5",
                   {},
                   kWithCoins});

// Opened from the result card, so it shows the shopkeeper that has just been drawn.
DOORSTEP_PANEL_SHOT(
    LeaderSoloInfoUI,
    {"LeaderSoloInfoUI",
     "LeaderSoloInfoUI",
     "wait 1 \n tap MainUI/LeaderShop \n wait-for LeaderLotteryShopUI 2 \n wait 1 \n"
     "tap LeaderLotteryShopUI/BtnGetAds/Ads \n wait-for LeaderLotteryUI/OpenBtn 5 \n"
     "tap LeaderLotteryUI/OpenBtn \n wait-for LeaderLotteryUI/Step2 10 \n wait 1 \n"
     "tap LeaderLotteryUI/Step2/LeaderCardCompleteResult/InfoBtn \n wait 1",
     {},
     kProsperous});

}  // namespace
}  // namespace doorstep
