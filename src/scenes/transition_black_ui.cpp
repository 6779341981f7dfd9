#include "scenes/transition_black_ui.h"

#include "core/session/timer.h"
#include "events/board/minigames/chess_mini_game_ui.h"

namespace doorstep {

REGISTER_COMPONENT(TransitionBlackUI);

void TransitionBlackUI::InitUI() {
  black_bg_->Play("zc", this, [this] { Close(); });
  // A mini-game's card goes while the screen is dark.
  Timer::DelayCallBack(this, ChessMiniGameUI::kOpenDelay, [] {
    if (ChessMiniGameUI::InstanceIsActive()) ChessMiniGameUI::Instance()->CloseUI();
  });
}

}  // namespace doorstep
