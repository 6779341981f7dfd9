// Every button that pays or charges, pressed twice, followed by Escape, or followed by a quit: one
// payment or none, and never a charge without its goods.

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "economy/daily/panels/receive_award.h"
#include "rooms/room_manager.h"
#include "save/scene/facilities.h"
#include "save/values/balances.h"
#include "save/values/daily.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

// NameOf uses these values as indexes into its own list of names, so the two must keep the same
// order.
enum class After { kSecondTap, kEscape, kQuit };

// One row of the table: the prefs to start from, the steps that bring the button on screen, and
// what must hold afterwards. The check runs twice, before and after a restart, so it has to read
// current state and change nothing.
struct PayCase {
  std::string_view name;
  std::vector<std::pair<std::string, PrefValue>> prefs;
  // Writing "class" here declares PaymentsTest ahead of its definition below, which itself needs
  // PayCase.
  std::function<void(class PaymentsTest&)> setup;
  std::string_view button;
  std::string_view confirm;  // A question that follows, if any.
  // Paid exactly once.
  std::function<void()> check;
};

// The parameter pairs an index into kCases with what follows the payment. Play and Restart are
// made public below because the setups in the table are free functions and lambdas.
class PaymentsTest : public DistrictTest,
                     public testing::WithParamInterface<std::tuple<int, After>> {
 public:
  // Starts the game with the case's prefs, pays, disturbs the payment in one of three ways and
  // checks the outcome. The second check, after another restart, catches a payment that was right
  // in memory but saved wrongly or paid again on loading.
  void Run(const PayCase& c, After after) {
    options_.prefs = c.prefs;
    // Both stamps are added to every case, so a case that presets VideoForGetDiamond or
    // DailyAdsCount need not bring its own.
    options_.prefs.emplace_back("VideoForGetDiamond_time", 2027004);
    options_.prefs.emplace_back("TeamReward_time", 2027004);
    Start();
    c.setup(*this);
    Press(c.button);
    if (!c.confirm.empty()) Press(c.confirm);
    switch (after) {
      case After::kSecondTap:
        // The first payment may have closed the panel or hidden the button, so a second press is
        // made only where a player could still make one. If that brings the question up again, it
        // is confirmed too, giving a double charge every chance to happen.
        if (Shows(c.button)) Press(c.button);
        if (!c.confirm.empty() && Shows(c.confirm)) Press(c.confirm);
        break;
      case After::kEscape:
        Play("back");
        break;
      case After::kQuit:
        // No wait comes before this, so goods handed over only at the end of an animation would be
        // lost here.
        Restart();
        break;
    }
    // Gives late effects time to land, so that a delayed second payment is seen by the check.
    Play("wait 2");
    c.check();
    Restart();
    c.check();
  }

  void Press(std::string_view target) { Play(Concat("tap ", target)); }
  // A timeout of 0 asks about this moment only, and an empty failure means the target was found.
  bool Shows(std::string_view target) {
    return FailureOf(Concat("wait-for ", target, " 0")).empty();
  }
  using DistrictTest::Play;
  using DistrictTest::Restart;
};

// What a noodle house with its first pieces gives back as it is pulled down.
constexpr float kNoodleHouseRefund = 60;

void OpenShop(PaymentsTest& test) { test.Play("tap MainUI/Shop \n wait 0.2"); }

// Tests are named by position in this table, so a case inserted in the middle renames those after
// it. The amounts checked are totals, starting balance included.
const PayCase kCases[] = {
    {"the free diamonds",
     {},
     OpenShop,
     "ShopUI/DailyDiamond/Free",
     "",
     [] {
       EXPECT_EQ(GameDataManager::Diamond(), 15);
       EXPECT_EQ(GameDataManager::VideoGetDiamondCount(), 1);
     }},
    {"tickets",
     {{"scene1Diamond", 120}},
     OpenShop,
     "ShopUI/AdsSkip/Buy",
     "",
     [] {
       // 120 less 50. The 70 left would cover a second purchase, so charging twice would show as
       // 20 diamonds.
       EXPECT_EQ(GameDataManager::Diamond(), 70);
       EXPECT_EQ(GameDataManager::AdsSkipTickets(), 3);
     }},
    {"a ticket for diamonds",
     {{"AdsSkipTickets", 2}, {"VideoForGetDiamond", 1}},
     [](PaymentsTest& test) { test.Play("tap MainUI/Shop \n tap ShopUI/DailyDiamond/Video/Ads"); },
     "AdsSkipUI/Use",
     "",
     [] {
       // A second ticket is held on purpose of the check: spending both would leave 0 here and 30
       // diamonds below.
       EXPECT_EQ(GameDataManager::AdsSkipTickets(), 1);
       EXPECT_EQ(GameDataManager::Diamond(), 15);
       EXPECT_EQ(GameDataManager::VideoGetDiamondCount(), 2);
     }},
    {"an experience pack",
     {{"scene1Diamond", 200}, {"TotalRenterExp", 1}},
     OpenShop,
     "ShopUI/Pack0/Buy",
     "SecondConfirmUI/Confirm",
     [] {
       // The pack costs 160 and adds 20 to the experience of 1.
       EXPECT_EQ(GameDataManager::Diamond(), 40);
       EXPECT_EQ(GameDataManager::TotalRenterExp(), 21);
     }},
    {"video milestones",
     {{"DailyAdsCount", 4}},
     [](PaymentsTest& test) { test.Play("tap MainUI/TeamReward"); },
     "TeamRewardUI/Get",
     "",
     [] {
       // Four videos pay 15, and the claimed mark moves up to 4, which keeps the same milestones
       // from paying again.
       EXPECT_EQ(GameDataManager::Diamond(), 15);
       EXPECT_EQ(GameDataManager::DailyAdsCountGet(), 4);
     }},
    {"a full gauge",
     {{"scene1Diamond", 15}, {"DoubleSpeedFillAmount", 0.01f}},
     [](PaymentsTest& test) { test.Play("tap MainUI/SpeedUp \n wait-for AddSpeedUI"); },
     "AddSpeedUI/Pay",
     "",
     [] {
       EXPECT_EQ(GameDataManager::Diamond(), 5);
       // Compared with 0.98 and not 1, which leaves room for the gauge to move during the waits.
       EXPECT_GT(MainUI::Instance()->GetDoubleSpeedFillAmount(), 0.98f);
     }},
    {"a finished build",
     {{"scene1Coin", 2000}, {"scene1Diamond", 30}},
     [](PaymentsTest& test) {
       // Starting the build closes the management panel, so it is opened a second time to reach
       // the speed-up button of the work now running.
       test.Play(
           "tap MainUI/Management \n tap ManagementUI/10000/Build \n wait-gone ManagementUI \n"
           "tap MainUI/Management \n tap ManagementUI/10000/Works/SpeedUp \n"
           "wait-for FastBuildingUI");
     },
     "FastBuildingUI/Pay",
     "",
     [] {
       // One diamond, the price FastBuildDiamonds gives for anything from 1 to 60 seconds left.
       EXPECT_EQ(GameDataManager::Diamond(), 29);
       EXPECT_TRUE(RoomManager::Instance()->GetRoomIsOpened(10000));
     }},
    {"offline earnings",
     {{"GuideInfo", -1}},
     [](PaymentsTest& test) {
       // This is a second launch, an hour after the first, since the earnings panel needs time
       // away to have something to offer.
       test.Restart(3600);
       test.Play("wait-for OfflineUI/Collect");
     },
     "OfflineUI/Collect",
     "",
     [] {
       // The starting 300 and 100 for the hour. The emptied pool is checked as well, because coins
       // paid from a pool left full could be collected again.
       EXPECT_EQ(GameManager::Instance()->GetCoin(), 400);
       EXPECT_EQ(TimeManager::Instance().GetOfflinePoolMinute(), 0);
     }},
    {"a shop pulled down",
     {{"scene11FacilityId", 10001}, {"GuideInfo", -1}},
     [](PaymentsTest& test) {
       test.Play("look Shop10001_left \n tap Shop10001_left \n wait-for FacilityUpdateUI 2");
     },
     "FacilityUpdateUI/RemoveFacility",
     "FacilityDeleteConfirmUI/Confirm",
     [] {
       // Its price and its first pieces back, once.
       EXPECT_EQ(GameManager::Instance()->GetCoin(), 300 + kNoodleHouseRefund);
       // The slot was filled through scene11FacilityId and must stay empty after the restart, or
       // the refund could be had again.
       EXPECT_EQ(CommonSceneData::GetFacilityId(1, 1), 0);
     }},
    {"the daily pack",
     {},
     [](PaymentsTest& test) {
       // Opened directly, as no button in the game leads to this panel.
       ReceiveAward::Instance()->Init();
       test.Play("wait 0.2");
     },
     "ReceiveAward/Claim",
     "",
     [] {
       EXPECT_EQ(GameDataManager::Diamond(), 40);
       EXPECT_EQ(GameDataManager::AdsSkipTickets(), 8);
     }},
};

// Test names may hold only letters, digits and underscores, so the case's index is used and not
// its wording: index 3 with kEscape becomes Case3ThenEscape.
std::string NameOf(const testing::TestParamInfo<std::tuple<int, After>>& info) {
  constexpr std::string_view kAfter[] = {"SecondTap", "Escape", "Quit"};
  return Concat("Case", std::get<0>(info.param), "Then",
                kAfter[static_cast<int>(std::get<1>(info.param))]);
}

TEST_P(PaymentsTest, PaysOnce) {
  const auto [index, after] = GetParam();
  // Puts the readable name of the case into any failure, which the numbered test name lacks.
  SCOPED_TRACE(kCases[index].name);
  Run(kCases[index], after);
}

// Each case is run with each of the three endings. The range follows the size of kCases, so a new
// row is picked up by itself.
INSTANTIATE_TEST_SUITE_P(EveryButton, PaymentsTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kCases))),
                                          testing::Values(After::kSecondTap, After::kEscape,
                                                          After::kQuit)),
                         NameOf);

}  // namespace
}  // namespace doorstep
