/*
 * Drives the settings panels as a player would and checks what ends up in the balances, the save
 * and the panels' texts. Options are set before Start launches the district; scripts given to Play
 * then tap, type and wait. The waits matter, since the outcome of a tap may come only later.
 */
#include "cloud/server_data_helper.h"
#include "core/session/game_manager.h"
#include "platform/base/clock.h"
#include "save/values/balances.h"
#include "settings/panels/setting_ui.h"
#include "settings/redemption.h"
#include "support/district_test.h"
#include "verification/panels/id_verify_ui.h"
#include "verification/veify.h"

namespace doorstep {
namespace {

using Settings = DistrictTest;

TEST_F(Settings, ABadRewardDropsOnlyItself) {
  Start();
  ParseMsg(R"({"coin": "lots", "diamond": "7", "furniture": "x,3", "PetPosComment": "1",
               "adsskip": 2, "renterexp": -5, "CollectionPackage": "3:2"})",
           {});
  // Text that does not parse leaves the balances alone, so the totals below cover both calls:
  // "lots" is no number and coins stay at 300, while diamonds reach 7 + 80 = 87.
  ParseMsg("not JSON", {});
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 300);
  EXPECT_EQ(GameDataManager::Diamond(), 7 + 2 * 40);
  EXPECT_EQ(GameManager::Instance()->GetAdsSkipTickets(), 2);
  EXPECT_EQ(GameDataManager::TotalRenterExp(), 0);

  // These keys replace a balance instead of adding to it: 87 diamonds become 0, so zero counts as
  // an amount, and "1:5" turns 300 coins into 5.
  ParseMsg(R"({"SpecifiedQuantityDiamond": 0, "SpecifiedQuantityCoin": "1:5"})", {});
  EXPECT_EQ(GameDataManager::Diamond(), 0);
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 5);
}

// The server gives a code only to a player who has signed in.
TEST_F(Settings, ACodeStillPaysWhenThePanelClosesFirst) {
  Start();
  Play("tap MainUI/Settings \n tap Entries/GiftCode \n tap CodeView/Code \n type WELCOME");
  Find("CodeView/Redeem")->Get<Button>()->Clicked().Emit();
  // Not signed in: it says so, and pays nothing.
  Play("wait 1 \n expect pref scene1Diamond = 0 \n wait-for \"text:请先登录帐号\" 0");

  ServerDataHelper::Instance()->LoginWX();
  Play("wait 1");
  Find("CodeView/Redeem")->Get<Button>()->Clicked().Emit();
  // No wait separates the click from this close, so the 30 diamonds have to arrive without the
  // panel.
  SettingUI::Instance()->Close();
  Play("wait 1 \n expect pref scene1Diamond = 30");
}

TEST_F(Settings, AFailedSignInDoesNotLeaveThePlayerWaiting) {
  options_.server = "none";
  Start();
  SettingUI::Instance()->InitUI();
  Play(R"(tap Entries/Account
          tap SignInView/Agree
          tap SignInView/SignIn
          wait-for AccountView
          wait-gone WaitUI 2
          expect text AccountView/State 连接不上服务器)");
}

TEST_F(Settings, AMinorGetsPastVerificationOnlyInTheWindowAndAnAdultAlways) {
  Start();  // A Monday morning.
  int passed = 0;
  const auto verify = [&](std::string number) {
    Play("tap IdVerifyUI/Name \n type 小林 \n tap IdVerifyUI/Number \n type " + number +
         "\n tap IdVerifyUI/Check \n wait 1");
  };
  const std::string minor = "110101202001010001";

  IdVerifyUI::Instance()->Open([&] { ++passed; });
  Play("tap IdVerifyUI/Check \n expect text IdVerifyUI/Result 请输入姓名");
  verify(minor);
  EXPECT_EQ(Veify::IsVerified(), VerifyState::kMinor);
  EXPECT_EQ(passed, 0);
  Play("tap NoIdVerifyUI/Verify");
  verify("11010519491231002X");
  EXPECT_EQ(passed, 1);
  EXPECT_TRUE(IdVerifyUI::InstanceIsNull());

  // Counted from Monday 09:00, 107.5 hours lead to Friday 20:30. The counter is a local of the
  // test and keeps its 1 through the restart, so the minor's pass makes it 2.
  Restart((4 * 24 + 11.5) * 3600);  // Friday, half past eight in the evening.
  IdVerifyUI::Instance()->Open([&] { ++passed; });
  verify(minor);
  EXPECT_EQ(passed, 2);
  EXPECT_TRUE(NoIdVerifyUI::InstanceIsNull());
}

}  // namespace
}  // namespace doorstep
