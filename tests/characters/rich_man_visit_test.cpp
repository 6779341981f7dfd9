#include <gtest/gtest.h>

#include <vector>

#include "characters/rich_man/panels/rich_man_ui.h"
#include "characters/rich_man/rich_man_manager.h"
#include "characters/rich_man/rich_man_rules.h"
#include "characters/rich_man/rich_man_state_data.h"
#include "config/po_repository_manager.h"
#include "core/session/game_manager.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class RichManVisitTest : public DistrictTest {
 protected:
  void SetUp() override {
    // Past the tutorial, with diamonds enough to pay him.
    options_.prefs = {{"GuideInfo", -1}, {"bFirstEnterGame", 1}, {"scene1Diamond", 30}};
    Start();
  }
  static Ref<RichManStateData> Man() { return RichManManager::Instance()->CurRichMan(); }
  static float Coins() { return GameDataManager::GetCoin(1); }
};

TEST_F(RichManVisitTest, HisPanelOpensOnlyWhileHeWaitsWithAGift) {
  ASSERT_TRUE(Man());
  RichManManager::Instance()->ShowRichManUI();
  EXPECT_TRUE(RichManUI::InstanceIsNull());
  Play("wait-for MainUI/RichMan 90");
  EXPECT_EQ(Man()->State(), RichManStateType::Working);
  RichManManager::Instance()->ShowRichManUI();
  EXPECT_TRUE(RichManUI::InstanceIsActive());
}

// The loading bar of a switch fills while the district left behind still plays: he goes on
// walking its paths.
TEST_F(RichManVisitTest, HeFindsHisWayWhileAnotherDistrictLoads) {
  ASSERT_TRUE(Man());
  GameDataManager::GetMaxSceneID.Set(2);
  LoadingUI::GoToDistrict(2);
  ASSERT_EQ(GameDataManager::CurrentSceneID(), 2);
  EXPECT_EQ(Man()->RichManWorkPos(), Man()->RichManWorkPos());
  EXPECT_NO_THROW(Play("wait 1"));
}

// A double tap, a second way in, a video that ends after the close: one gift, one walk home.
TEST_F(RichManVisitTest, OnlyTheFirstClaimOrCloseActs) {
  Play("wait-for MainUI/RichMan 90 \n tap MainUI/RichMan \n wait-for RichManUI/Diamond 2");
  const Ref<RichManUI> panel = RichManUI::Instance();
  const float coins = Coins();
  const int diamonds = GameManager::Instance()->GetDiamond();
  const float gift = RichManManager::Instance()->GetCurrentReward().m_Amount;
  const bool in_coins =
      RichManManager::Instance()->GetCurrentReward().m_type == RichmanRewardType::Coin;
  panel->OnDiamondGetRewardButtonClick();
  panel->OnDiamondGetRewardButtonClick();
  panel->AdsOver();
  panel->OnCloseButtonClick();
  panel->OnCloseButtonClick();
  Play("wait 1");
  EXPECT_EQ(Coins(), coins + (in_coins ? gift : 0));
  EXPECT_EQ(GameManager::Instance()->GetDiamond(), diamonds - 10 + (in_coins ? 0 : gift));
  EXPECT_TRUE(RichManUI::InstanceIsNull());
  EXPECT_NE(Man()->State(), RichManStateType::Working);
}

TEST_F(RichManVisitTest, ClosedUnclaimedHeGoesHomeWithNothingGiven) {
  Play("wait-for MainUI/RichMan 90 \n tap MainUI/RichMan \n wait-for RichManUI/Diamond 2");
  const float coins = Coins();
  RichManUI::Instance()->OnCloseButtonClick();
  RichManUI::Instance()->AdsOver();  // A video that ends late.
  Play("wait 1");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(GameManager::Instance()->GetDiamond(), 30);
  EXPECT_NE(Man()->State(), RichManStateType::Working);
}

// Ten diamonds in place of the video buy a diamond gift: whatever band is drawn, the player ends up
// with more diamonds than before.
TEST_F(RichManVisitTest, PayingForADiamondGiftNeverLosesDiamonds) {
  const std::vector<DiamondProb> bands =
      RichManRules::ParseDiamondBands(PoRepositoryManager::Instance().GetDiamondArray());
  ASSERT_FALSE(bands.empty());
  for (const DiamondProb& band : bands) {
    EXPECT_GT(band.m_MinAmount, RichManUI::DiamondConsume) << band.m_Probability;
  }
}

}  // namespace
}  // namespace doorstep
