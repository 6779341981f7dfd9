/*
 * Takes the player from a district onto the board and back. The HUD's way in checks the prosperity
 * level, then the map, then enters; EnterChessWhenReady starts at the map check. Entering parks
 * CurrentSceneID in the board's EnterSceneID, and leaving restores it from there.
 */
#include "events/board/board_entry.h"

#include "city/prosperity/prosperity_level_manager.h"
#include "core/sound/sound_manager.h"
#include "events/board/chess_data_server.h"
#include "rooms/income.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

// The least income per minute given to the board: an income of 30 counts as 100, one of 250 stays.
constexpr int kLowestIncome = 100;
constexpr int kBoardAmbience = 6;

}  // namespace

bool ChessLevelReached() {
  return ProsperityLevelManager::Instance()->CurProsperityLevel() >= kChessOpenLevel;
}

void EnterChessFromHud() {
  if (!ChessLevelReached()) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("UpActivityTips2", kChessOpenLevel));
    return;
  }
  EnterChessWhenReady();
}

void EnterChessWhenReady() {
  // A board that has not come from the server, or did not read, cannot be played.
  if (!ChessDataServer::Instance()->Map()) {
    NormalNoticeUI::Instance()->InitUI(Tr("Login_Title"), Tr("ChessNoMap"));
    return;
  }
  EnterChessScene();
}

void EnterChessScene() {
  if (!LoadingUI::InstanceIsNull()) return;  // a switch is under way
  GameDataManager::OnReloadGame();
  const Ref<ChessDataServer> board = ChessDataServer::Instance();
  board->SetIncomePerMinute(std::max(GetMaxSceneTotalIncomeWithMinutes(1), kLowestIncome));
  SoundManager::Instance()->PlayMutexMusic("Ambient/Ambient_Noise/Ambient_Noise",
                                           "Ambient_Noise_Switch", kBoardAmbience);
  // The district must be stored before the next line overwrites CurrentSceneID, or the way back is
  // lost.
  board->SetEnterSceneID(GameDataManager::CurrentSceneID());
  GameDataManager::CurrentSceneID.Set(GameDataManager::GetMaxSceneID());
  LoadingUI::Instance()->Init("Scene_Chess", SceneSwitchType::goChess);
  SoundManager::PlaySound("Monopoly/Monopoly_enter");
}

void LeaveChessScene() {
  if (!LoadingUI::InstanceIsNull()) return;
  // The district's id goes back before the current scene's name is asked for.
  GameDataManager::CurrentSceneID.Set(ChessDataServer::Instance()->EnterSceneID());
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
  SoundManager::PlaySound("Monopoly/Monopoly_exit");
}

}  // namespace doorstep
