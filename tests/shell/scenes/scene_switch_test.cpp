/*
 * Plays the buying and entering of another district, the refusal of one that has no scene, and the
 * black transition. The fixture writes a small second district to a temporary folder and lists it
 * first among the content, which has to happen before the game starts. The switch runs from the
 * panel through the loading screen to the new scene.
 */
#include <fstream>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "platform/scene/scene_manager.h"
#include "save/values/game.h"
#include "shell/app/game_app.h"
#include "shell/scenes/change_scene_ui.h"
#include "shell/scenes/loading_ui.h"
#include "shell/scenes/transition_black_ui.h"
#include "support/district_test.h"
#include "support/test_tables.h"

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

  TemporaryFolder content_;
};

TEST_F(SceneSwitchTest, ADistrictIsBoughtAndEnteredWithItsOwnClockAndCoins) {
  Play("wait 5");
  ChangeSceneUI::Instance()->Init(2);
  // The outcome of the tap is left open; what counts is that no district was gained.
  FailureOf("tap ChangeSceneUI/BuySceneBtn");
  EXPECT_EQ(GameDataManager::GetMaxSceneID(), 1);
  Play("back \n wait-gone ChangeSceneUI");

  // The district costs 500,000, so 100 coins are left in the first one.
  GameManager::Instance()->SetCoin(500'100);
  ChangeSceneUI::Instance()->Init();
  Play(R"(tap ChangeSceneUI/NextButton
          wait 1
          tap ChangeSceneUI/BuySceneBtn
          expect pref scene1Coin = 100
          tap ChangeSceneUI/ChangeSceneBtn)");
  // Taken before the loading and the 600 seconds away, neither of which may move the saved moment
  // of leaving.
  const std::string left_at = ToString(TimeManager::Instance().GetTotalTimeOfGame());
  // A switch is already under way, so this request must be dropped: the game ends in the second
  // district and not in "Login".
  LoadingUI::Instance()->Init("Login", SceneSwitchType::goChess);  // Too late.
  Play("wait 2.8 \n away 600");
  EXPECT_EQ(SceneManager::ActiveScene(), "Scene1_new");
  Play("wait-gone LoadingUI 1 \n wait 0.3");

  EXPECT_EQ(SceneManager::ActiveScene(), "Scene2_new");
  // The new scene has a `GameApp` of its own, yet only one may be left after the switch.
  EXPECT_EQ(FindAllOfType<GameApp>().size(), 1u);
  // The new district opens with its own 2600 coins, not the 100 left behind.
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 2600);
  EXPECT_EQ(TimeManager::Instance().Time().hour, 0);
  EXPECT_EQ(Prefs::GetString("OfflineTotalSecond"), left_at);
}

TEST_F(SceneSwitchTest, ADistrictWithNoSceneIsNeverForSale) {
  // Ample coins, so that a lack of money cannot be what stops the purchase.
  options_.prefs = {{"scene1Coin", 9e6f}};
  Start();
  ChangeSceneUI::Instance()->Init(4);
  Play("wait-for ChangeSceneUI/CantBuyGo 1 \n wait-gone ChangeSceneUI/NextButton 1");
  EXPECT_NE(FailureOf("tap ChangeSceneUI/BuySceneBtn"), "");
}

TEST_F(SceneSwitchTest, TheBlackTransitionClosesItself) {
  Start();
  TransitionBlackUI::Instance()->OpenUI();
  // Nothing here closes the transition: it must still be up after one second and gone within the
  // next.
  Play("wait 1 \n wait-for TransitionBlackUI 0 \n wait-gone TransitionBlackUI 1");
}

}  // namespace
}  // namespace doorstep
