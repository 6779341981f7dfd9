// The pop-ups that greet the player on entering a district.

#include "notices/compensation.h"
#include "shell/app/game_app.h"

namespace doorstep {

void GameApp::FillOpenUIList() {
  open_ui_list_ = {
      [] {
        CompensationForRenterExp();
        return false;
      },
      // TODO(ActivitySignUI): ShowSignUI.
      // TODO(ChessNoticeDuringUI): ShowChessNoticingDuringUI.
      // TODO(ChessNoticeComingUI): ShowChessNoticeComingUI.
      // TODO(FacePuzzleNoticeUI): ShowFacePuzzleNoticeDuringUI.
      // TODO(BuildingMissionActivityUI): ShowBuildingMissionDuringUI.
      // TODO(NewsBroadcastManager): ShowActivityEntranceUI.
  };
}

void GameApp::OpenNextUI() {
  while (!open_ui_list_.empty()) {
    const PopUp pop_up = open_ui_list_.front();
    open_ui_list_.pop_front();
    if (pop_up()) return;
  }
}

}  // namespace doorstep
