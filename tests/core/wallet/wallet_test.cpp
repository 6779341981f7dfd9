#include "core/wallet/wallet.h"

#include "core/session/game_manager.h"
#include "platform/android/analytics.h"
#include "platform/scene/scene_manager.h"
#include "save/values/balances.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

using WalletTest = DistrictTest;

// The decoration editor and the mini-games have no district's scene, and still pay and charge: in
// the coins of the district that the player is in, saved and reported as in a district.
TEST_F(WalletTest, PaysAndChargesWithNoDistrictLoaded) {
  Start();
  const float coins = Wallet::Instance().GetCoin();
  SceneManager::Load("Empty");
  Play("wait 0.1");
  ASSERT_FALSE(GameManager::Instance());

  Wallet& wallet = Wallet::Instance();
  std::vector<int> districts;
  int changes = 0;
  wallet.coin_changed.Add(Owner::Run(), [&](int scene_id) { districts.push_back(scene_id); });
  wallet.changed.Add(Owner::Run(), [&] { ++changes; });
  wallet.RefreshCoin(-40, "Test");
  wallet.RefreshCoin(15, "Test");
  EXPECT_EQ(Analytics::Recent().back(), (DesignEvent{"gold_get:reason:Test"}));
  wallet.RefreshDiamond(6, "Test");
  wallet.RefreshDecorationCoin(3, "Test");
  EXPECT_EQ(wallet.GetCoin(), coins - 25);
  EXPECT_EQ(wallet.GetDiamond(), 6);
  EXPECT_EQ(districts, std::vector({1, 1}));
  EXPECT_EQ(changes, 4);

  Restart();
  EXPECT_EQ(GameManager::Instance()->GetCoin(), coins - 25);
  Play("expect pref scene1Diamond = 6 \n expect pref DecorationCoin = 3");
}

// A district's own coins are the wallet's; the idle rule holds through either door.
TEST_F(WalletTest, ADistrictPaysThroughTheWallet) {
  Start();
  const Ref<GameManager> session = GameManager::Instance();
  Wallet& wallet = Wallet::Instance();
  wallet.SetCoin(500, 2);
  EXPECT_EQ(session->GetCoin(2), 500);
  EXPECT_EQ(GameDataManager::GetCoin(2), 500);
  session->SetCoin(120);
  EXPECT_EQ(wallet.GetCoin(), 120);

  Play("wait 1201");
  ASSERT_TRUE(session->IsNoOperationForLongTime());
  wallet.RefreshCoin(100, "Test");
  session->RefreshCoin(100, "Test");
  wallet.RefreshCoin(-20, "Test");
  EXPECT_EQ(wallet.GetCoin(), 100);
}

}  // namespace
}  // namespace doorstep
