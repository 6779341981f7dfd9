// `./check --shots`: every panel of the board game, in both languages: the board with its panel,
// an event's wheel and result, the mini-games' card, the quiz and the camera with their results,
// the extra dice, the rules, the closing tip, and the running and coming notices. Without
// DOORSTEP_SHOTS it is skipped.

#include "core/language/language_manager.h"
#include "core/wallet/wallet.h"
#include "events/activities/calendar_fixture.h"
#include "events/board/board_calendar.h"
#include "events/board/board_entry.h"
#include "events/board/chess_data_server.h"
#include "events/board/chess_main.h"
#include "events/board/minigames/chess_mini_game_camera_ui.h"
#include "events/board/minigames/chess_mini_game_ui.h"
#include "events/board/minigames/chess_talk_ui.h"
#include "events/board/panels/chess_add_dice_ui.h"
#include "events/board/panels/chess_event_ui.h"
#include "events/board/panels/chess_info_ui.h"
#include "events/board/panels/chess_main_ui.h"
#include "events/board/panels/chess_notices.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

// Photographs each panel of the board game while a real game runs, once in Chinese and once in
// English. SetUp serves the map and the calendar rule, the test moves the clock from the announced
// day to a running one, and ShootMiniGames takes over once the board scene is open. The panels are
// singletons in one shared game, so each is closed, tapped away or waited out before the next
// opens. Keep that order when adding a panel.
class BoardShotsTest : public CalendarShotsTest {
 protected:
  void SetUp() override {
    CalendarShotsTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for again
    // here before anything is served.
    if (IsSkipped()) return;
    ServeFile("chessData_Chinese.json", ShippedFile("chessData_Chinese.json"));
    Serve(kBoardRule);
  }

  // Lets the game run in quarter seconds until the board is idle, for at most 40 steps or 10
  // seconds. Reaching the limit raises no failure, so a board still moving then shows only in the
  // picture.
  void Settle(ChessMain& board) {
    for (int i = 0; i < 40 && board.CurrentState() != ChessMain::State::Idle; ++i) {
      Play("wait 0.25");
    }
  }

  // The card, the quiz at its first question and its result, the camera's viewfinder, its photo
  // and its result.
  void ShootMiniGames() {
    const chess::MapData& map = *ChessDataServer::Instance()->Map();
    // Takes the reward groups of the first mini-game of that type on the served map, or an empty
    // list if the map has none.
    const auto groups = [&map](chess::MiniGameType type) {
      for (const chess::MiniGameData& game : map.miniGames) {
        if (game.type == static_cast<int>(type)) return game.rewardGroups;
      }
      return std::vector<chess::RewardGroupData>{};
    };
    ChessMiniGameUI::Instance()->Open(static_cast<int>(chess::MiniGameType::Camera), {});
    // The shot is written into the script itself, which fixes its moment at 0.6 s after the card
    // opens.
    Play(
        fmt::format("wait 0.6 \n shot {}", (folder_ / (prefix_ + "ChessMiniGameUI.png")).string()));
    Play("wait 3");
    ChessTalkUI::Instance()->Open(groups(chess::MiniGameType::Talking));
    Play("wait 2 \n tap ChessTalkUI/Answers/Buttons/0/Bg \n wait 0.5");
    Shoot("ChessTalkUI");
    // The same first answer is tapped each time, and the wait of 0.8 s lets the next question come
    // up before the next tap.
    for (int step = 0; step < 4; ++step) Play("tap ChessTalkUI/Answers/Buttons/0/Bg \n wait 0.8");
    Shoot("ChessResultUI-Quiz");
    Play("tap ChessResultUI/BtnOk \n wait 1");
    ChessMiniGameCameraUI::Instance()->Open(groups(chess::MiniGameType::Camera));
    Play("wait-for ChessMiniGameCameraUI/Root/Camera 6 \n wait 2");
    Shoot("ChessMiniGameCameraUI");
    Play("tap ChessMiniGameCameraUI/Root/Camera/Shutter \n wait 0.6");
    Shoot("ChessMiniGameCameraUI-Photo");
    Play("wait-for ChessResultUI 4");
    Shoot("ChessResultUI-Camera");
    Play("tap ChessResultUI/BtnOk \n wait 1");
  }
};

TEST_F(BoardShotsTest, EveryPanelOfTheBoard) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    prefix_ = Concat(ShotLanguage(language), "-");
    // On 3 January the board is only announced, which the coming notice needs; the restart a day
    // later finds it running.
    StartAt(DateTime(2027, 1, 3, 10));
    ChessNoticeComingUI::Instance()->Open(ChessDataServer::Instance()->Info());
    Shoot("ChessNoticeComingUI");
    ChessNoticeComingUI::Instance()->Close();
    RestartAt(DateTime(2027, 1, 4, 10));
    ChessNoticeDuringUI::Instance()->Open(ChessDataServer::Instance()->Info());
    Shoot("ChessNoticeDuringUI");
    ChessNoticeDuringUI::Instance()->Close();
    Play("wait 1");

    EnterChessScene();
    Play("wait-for ChessMainUI 10 \n wait 1");
    Shoot("ChessMainUI");
    const Ref<ChessMain> board = Find("Board")->Get<ChessMain>();
    // Square and throw are both set, not left to chance, so both languages meet the same event.
    ChessDataServer::SetCurrIndex(2);
    board->CustomDice(2);
    Settle(*board);
    Shoot("ChessEventUI");
    Play("tap ChessEventUI/Go \n wait 6");
    Shoot("ChessResultUI");
    Play("tap ChessResultUI/BtnOk \n wait 1");
    // The event just played may have paid diamonds, so a fixed balance keeps this picture the same
    // from run to run.
    Wallet::Instance().SetDiamond(30);
    ChessAddDiceUI::Instance()->OpenUI();
    Shoot("ChessAddDiceUI");
    ChessAddDiceUI::Instance()->Close();
    Play("wait 1");
    ChessInfoUI::Instance()->OpenUI();
    Shoot("ChessInfoUI");
    ChessInfoUI::Instance()->Close();
    Play("wait 1");
    ShootMiniGames();
    ChessMainUI::Instance()->ForceExit();
    Shoot("ChessMainUI-Tip");
    RestartAt(DateTime(2027, 1, 25, 10));
    options_.profile.clear();
  }
}

}  // namespace
}  // namespace doorstep
