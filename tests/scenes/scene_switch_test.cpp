#include <fstream>

#include "city/prosperity/prosperity_level_manager.h"
#include "config/districts.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/prefs.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "save/values/tutorial.h"
#include "scenes/change_scene_ui.h"
#include "scenes/loading_ui.h"
#include "scenes/transition_black_ui.h"
#include "shell/app/game_app.h"
#include "shell/hud/main_ui.h"
#include "support/district_test.h"
#include "support/full_district.h"
#include "support/test_tables.h"
#include "tables/big_scene.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// Adds a second district with nothing in it, opened by the first level, so to be had at any level.
class SceneSwitchTest : public DistrictTest {
 protected:
  SceneSwitchTest() {
    std::filesystem::create_directory(content_.Path() / "Scenes");
    std::ofstream(content_.Path() / "Scenes/Scene2_new.xml")
        << R"(<Scene><Camera/><DayCycle/><GameManager/><GameApp light="DayCycle"/></Scene>)";
    WriteTable(content_.Path(), TableId::ProsperityLevel,
               "{id: 1, BelongBigScene: 1, ConditionLockZoneID: 1},"
               "{id: 2, BelongBigScene: 2, ConditionLockZoneID: 4}");
    options_.content.insert(options_.content.begin(), content_.Path());
  }

  // Goes to a district already bought from its page in the district panel, this long after leaving.
  void Travel(int scene_id, int seconds_away = 0) {
    ChangeSceneUI::Instance()->Init(scene_id);
    Play("wait 1 \n tap ChangeSceneUI/ChangeSceneBtn \n wait 1");
    if (seconds_away > 0) Play(fmt::format("away {}", seconds_away));
    Play("wait-gone LoadingUI 5 \n wait 1");
    ASSERT_EQ(SceneManager::ActiveScene(), GameDataManager::GetDistrictSceneName(scene_id));
  }

  TemporaryFolder content_;
};

TEST_F(SceneSwitchTest, ADistrictIsBoughtAndEnteredWithItsOwnClockAndCoins) {
  Play("wait 5");
  // The first district's last level opens the next.
  EXPECT_TRUE(Find("MainUI/Districts/RedDot")->Active());
  ChangeSceneUI::Instance()->Init(2);
  FailureOf("tap ChangeSceneUI/BuySceneBtn");
  EXPECT_EQ(GameDataManager::GetMaxSceneID(), 1);
  Play("back \n wait-gone ChangeSceneUI");

  // The price and 100 over.
  GameManager::Instance()->SetCoin(static_cast<float>(BigSceneReps().GetByPK(2).LockNeedMoney()) +
                                   100);
  ChangeSceneUI::Instance()->Init();
  Play(R"(tap ChangeSceneUI/NextButton
          wait 1
          tap ChangeSceneUI/BuySceneBtn
          expect pref scene1Coin = 100
          wait 0.5)");
  EXPECT_FALSE(Find("MainUI/Districts")->Find("RedDot")->Active())
      << "the new level opens nothing more";
  Play("tap ChangeSceneUI/ChangeSceneBtn");
  const std::string left_at = ToString(TimeManager::Instance().GetTotalTimeOfGame());
  EXPECT_EQ(Find("LoadingUI/SceneName")->Get<Text>()->PlainContent(),
            Tr(FindDistrict(2).SceneName()));
  EXPECT_EQ(Find("LoadingUI/SceneIcon")->Get<Image>()->GetSprite().Name(),
            FindDistrict(2).SceneIcon());
  LoadingUI::Instance()->Init("Login", SceneSwitchType::goChess);  // Too late.
  Play("wait 2.8 \n away 600");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new");
  Play("wait-gone LoadingUI 1 \n wait 0.3");

  EXPECT_EQ(SceneManager::ActiveScene(), "Scene2_new");
  EXPECT_EQ(FindAllOfType<GameApp>().size(), 1u);
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 2600);
  EXPECT_EQ(TimeManager::Instance().Time().hour, 0);
  EXPECT_EQ(Prefs::GetString("OfflineTotalSecond"), left_at);
  // Buying it raised the level to the new district's first, and only that far.
  EXPECT_EQ(ProsperityLevelManager::Instance()->CurProsperityLevel(), 2);

  // Queues, shops and cloud saving run again once the clock has been reset, not at its next save.
  EXPECT_FALSE(GameDataManager::DoubleSpeedForChangeScene());

  // The game opens where the player has got to.
  GameDataManager::PrivacyStatementAndUserAgree.Set(1);
  options_.scene = "Login";
  Restart(60);
  Play("wait-gone LoginUI 10 \n wait 1");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene2_new");
  EXPECT_EQ(GameManager::Instance()->CurSceneID(), 2);
}

// Each district keeps what it has, and its clock runs on, and pays, while the player is elsewhere.
TEST_F(SceneSwitchTest, GoingBackAndForthKeepsEachDistrictAndPaysForTheTimeAway) {
  options_.prefs = {{"GuideInfo", -1}, {"GetMaxSceneIDKey", 2}, {"DoubleSpeedFillAmount", 0.2f}};
  Start();
  SaveFullDistrict();
  Restart();
  Play("wait 2");
  const size_t tenants = RenterManager::Instance()->RenterMap().size();
  ASSERT_GT(tenants, 0u);

  Travel(2);
  GameManager::Instance()->SetCoin(4321);
  Play("wait 10");
  const int64_t second_left_at = TimeManager::Instance().GetTotalTimeOfGame();
  const int64_t first_left_at = std::stoll(Prefs::GetString("OfflineTotalSecond"));

  const float gauge = Prefs::GetFloat("DoubleSpeedFillAmount");
  Travel(1, 600);
  // Two game minutes for each second away, and the earnings of those minutes offered.
  EXPECT_GE(TimeManager::Instance().GetTotalTimeOfGame(), first_left_at + 1200);
  EXPECT_GT(TimeManager::Instance().GetOfflinePoolMoney(), 0);
  Play("wait-for OfflineUI 2");
  EXPECT_EQ(RenterManager::Instance()->RenterMap().size(), tenants);
  // Time spent switching does not fill the speed-up gauge, but the switch is over.
  EXPECT_LT(MainUI::Instance()->GetDoubleSpeedFillAmount(), gauge + 0.1f);
  EXPECT_FALSE(GameDataManager::DoubleSpeedForChangeScene());
  const float coins = GameManager::Instance()->GetCoin();
  Play("tap OfflineUI/Collect \n wait-gone OfflineUI 5");
  EXPECT_GT(GameManager::Instance()->GetCoin(), coins);

  Travel(2, 300);
  EXPECT_FLOAT_EQ(GameManager::Instance()->GetCoin(), 4321);
  EXPECT_GE(TimeManager::Instance().GetTotalTimeOfGame(), second_left_at + 600);
}

TEST_F(SceneSwitchTest, ADistrictWithNoSceneIsNeverForSale) {
  options_.prefs = {{"scene1Coin", 9e6f}};
  Start();
  ChangeSceneUI::Instance()->Init(4);
  Play("wait-for ChangeSceneUI/CantBuyGo 1 \n wait-gone ChangeSceneUI/NextButton 1");
  EXPECT_NE(FailureOf("tap ChangeSceneUI/BuySceneBtn"), "");
}

TEST_F(SceneSwitchTest, TheBlackTransitionClosesItself) {
  Start();
  TransitionBlackUI::Instance()->OpenUI();
  Play("wait 1 \n wait-for TransitionBlackUI 0 \n wait-gone TransitionBlackUI 1");
}

}  // namespace
}  // namespace doorstep
