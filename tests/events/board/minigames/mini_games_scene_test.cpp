// The board's mini-games in play, from the landing on a mini-game square: the card turns and the
// quiz or the camera opens behind the dark screen. The quiz takes five taps to its stars and
// result, and OK pays the group of its right answers; closed midway it pays nothing. The camera's
// shot in the flash window is a sharp photo that pays the better group, an early one a blurred
// photo that pays the lesser.

#include <gmock/gmock.h>

#include "core/vals.h"
#include "core/wallet/wallet.h"
#include "events/activities/calendar_fixture.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/chess_main.h"
#include "events/board/minigames/camera_rules.h"
#include "events/board/minigames/chess_mini_game_camera_ui.h"
#include "events/board/minigames/chess_mini_game_ui.h"
#include "events/board/minigames/chess_talk_ui.h"
#include "events/board/panels/chess_main_ui.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/base/json.h"
#include "platform/canvas/input_field.h"
#include "platform/scene/scene_manager.h"
#include "tables/profession.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kMiniGameSquare = 8;

class MiniGamesSceneTest : public CalendarTest {
 protected:
  // The shipped map with only the mini-game of that kind left on it.
  void ServeMapWith(chess::MiniGameType kind) {
    Json map = Json::Parse(ShippedFile("chessData_Chinese.json"));
    Json games = Json::Array();
    for (const Json& game : map["miniGames"].Items()) {
      if (game["type"].AsInt() == static_cast<int>(kind)) games.Add(game);
    }
    map.Set("miniGames", games);
    ServeFile("chessData_Chinese.json", map.Dump());
    Serve(kBoardRule);
  }

  // Onto the board and a hop onto the mini-game square; the game's panel opens behind the card.
  void LandOnMiniGame() {
    StartAt(DateTime(2027, 1, 4, 10));
    EnterChessScene();
    Play("wait-for ChessMainUI 10 \n wait 1");
    ASSERT_EQ(SceneManager::ActiveScene(), "Scene_Chess");
    ChessDataServer::SetCurrIndex(kMiniGameSquare - 2);
    Find("Board")->Get<ChessMain>()->CustomDice(2);
    Play("wait-for ChessMiniGameUI 10");
  }

  const chess::MiniGameData& Game() const {
    return ChessDataServer::Instance()->Map()->miniGames.front();
  }

  static Ref<ChessTalkUI> Quiz() { return ChessTalkUI::Instance(); }

  // Taps the right answer of the step shown (always the first of its keys), or a wrong one.
  void Answer(bool right) {
    Play("wait 0.3");
    const int step = Quiz()->CurTalkIndex();
    const bool graded = Quiz()->TalkDatas()[step].rightIndex >= 0;
    Play(Concat("tap ChessTalkUI/Answers/Buttons/", graded && !right ? "1" : "0", "/Bg"));
  }

  static std::string StarsShown() {
    std::string stars;
    for (const Ref<Object>& star : Find("ChessResultUI/Root/Stars")->Children()) {
      stars += star->Search("Right")->ActiveSelf() ? '*' : '.';
    }
    return stars;
  }
};

TEST_F(MiniGamesSceneTest, TheQuizTakesFiveTapsToItsStarsAndOkPaysTheRightAnswersGroup) {
  ServeMapWith(chess::MiniGameType::Talking);
  LandOnMiniGame();
  Play("wait 0.6");
  EXPECT_EQ(Find("ChessMiniGameUI/Card/Game/Title")->Get<Text>()->PlainContent(),
            Tr("ChessMiniGame_Talking"));
  Play("shot quiz-card.png");
  Play("wait-for ChessTalkUI 10 \n wait 2");
  EXPECT_FALSE(ChessMiniGameUI::InstanceIsActive()) << "the card goes as the black fades";
  ASSERT_TRUE(ChessTalkUI::InstanceIsActive());
  EXPECT_TRUE(Quiz()->GetObject().Search("Answers/Answer")) << "the template outlives the buttons";
  Play("shot quiz-open.png");

  // A wrong answer in the middle; a tap while the next answers are coming counts for nothing.
  Answer(true);
  Play("shot quiz-first.png");
  EXPECT_EQ(Quiz()->RightNum(), 0) << "the opening reply is not graded";
  Answer(true);
  Answer(false);
  Play("tap ChessTalkUI/Answers/Buttons/0/Bg");
  EXPECT_THAT(Quiz()->Results(), testing::ElementsAre(true, false));
  Answer(true);
  ASSERT_EQ(Quiz()->CurTalkIndex(), 4);
  Play("wait 0.6 \n shot quiz-closing.png");
  EXPECT_EQ(Find("ChessTalkUI/Xins/Xin2/Wrong")->ActiveSelf(), true);
  const float coins = Wallet::Instance().GetCoin();
  Answer(true);
  Play("wait 1");
  ASSERT_TRUE(ChessResultUI::InstanceIsActive());
  EXPECT_EQ(StarsShown(), "**.");
  Play("shot quiz-result.png \n tap ChessResultUI/Root/BtnOk \n wait 1");
  EXPECT_FALSE(ChessTalkUI::InstanceIsActive()) << "OK closes the quiz with the result";
  // Two right answers pay group 2 of six: 20 minutes of coins.
  EXPECT_FLOAT_EQ(
      Wallet::Instance().GetCoin(),
      coins + ChessDataServer::Instance()->CoinsOf(Game().rewardGroups[2].rewards[0].value));
}

TEST_F(MiniGamesSceneTest, AQuizClosedMidwayPaysNothing) {
  ServeMapWith(chess::MiniGameType::Talking);
  LandOnMiniGame();
  Play("wait-for ChessTalkUI 10 \n wait 2");
  Answer(true);
  Answer(true);
  const float coins = Wallet::Instance().GetCoin();
  Play("tap ChessTalkUI/Close \n wait 2");
  EXPECT_FALSE(ChessTalkUI::InstanceIsActive());
  EXPECT_FALSE(ChessResultUI::InstanceIsActive());
  EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin(), coins);
}

TEST_F(MiniGamesSceneTest, TheCamerasShotInTheFlashIsSharpAndAnEarlyOneBlurred) {
  ServeMapWith(chess::MiniGameType::Camera);
  for (const bool in_flash : {true, false}) {
    SCOPED_TRACE(in_flash ? "in the flash" : "early");
    LandOnMiniGame();
    Play("wait-for ChessMiniGameCameraUI/Root/Camera 10");
    const Ref<ChessMiniGameCameraUI> camera = ChessMiniGameCameraUI::Instance();
    EXPECT_FALSE(camera->Shutterable()) << "not in the first 1.3 s";
    // The sweep into focus ends 3.3 s in; the frame flashes for a second after.
    Play(in_flash ? "wait 3.7" : "wait 2");
    EXPECT_EQ(camera->Grade(), in_flash ? 1 : 0);
    if (in_flash) Play("shot camera-flash.png");
    const float coins = Wallet::Instance().GetCoin();
    const int diamonds = Wallet::Instance().GetDiamond();
    Play("tap ChessMiniGameCameraUI/Root/Camera/Shutter");
    EXPECT_FLOAT_EQ(camera->BlurSize(), in_flash ? 0 : chess::kBadShotBlur);
    EXPECT_TRUE(camera->Photo());
    EXPECT_TRUE(Find("ChessMiniGameCameraUI/Root/Title")->ActiveSelf()) << "shown again at once";
    Play("wait 1.5");
    EXPECT_EQ(
        Find("ChessMiniGameCameraUI/Root/Photo/Image/Frame/Date")->Get<Text>()->PlainContent(),
        "2027/1/4");
    Play("wait-for ChessResultUI 10 \n wait 1");
    EXPECT_EQ(Find("ChessResultUI/Root/Face")->Get<SkeletonGraphic>()->SkinName(),
              in_flash ? "good" : "bad");
    EXPECT_EQ(Find("ChessResultUI/Root/Content")->Get<Text>()->PlainContent(),
              Tr(in_flash ? "Chess_CameraResultGood" : "Chess_CameraResultBad"));
    Play(in_flash ? "shot camera-good.png" : "shot camera-bad.png");
    Play("tap ChessResultUI/Root/BtnOk \n wait 1");
    EXPECT_FALSE(ChessMiniGameCameraUI::InstanceIsActive());
    // Group 1 pays 10 diamonds and 30 minutes; group 0 ten minutes.
    const chess::RewardGroupData& paid = Game().rewardGroups[in_flash ? 1 : 0];
    EXPECT_EQ(Wallet::Instance().GetDiamond() - diamonds, in_flash ? paid.rewards[0].value : 0);
    EXPECT_FLOAT_EQ(Wallet::Instance().GetCoin() - coins,
                    ChessDataServer::Instance()->CoinsOf(paid.rewards.back().value));
    RestartAt(DateTime(2027, 1, 4, 10));
  }
}

TEST_F(MiniGamesSceneTest, InDebugModeTheDevelopersRowChatsAndPoses) {
  ServeMapWith(chess::MiniGameType::Talking);
  LandOnMiniGame();
  Vals::Instance().debug_mod = true;
  const int first = (*ProfessionReps().begin()).Id();
  ChessMainUI::Instance()->GetObject().Search("TestTalkId")->Get<InputField>()->SetContent("1");
  Play("wait-for ChessTalkUI 10");
  EXPECT_EQ(Quiz()->SpeakerId(), first);
  Quiz()->Close();
  ChessMiniGameCameraUI::Instance()->Open(Game().rewardGroups);
  EXPECT_EQ(ChessMiniGameCameraUI::Instance()->RenterId(), first);
}

}  // namespace
}  // namespace doorstep
