#include "scenes/transition_black_ui.h"

namespace doorstep {

REGISTER_COMPONENT(TransitionBlackUI);

void TransitionBlackUI::InitUI() {
  black_bg_->Play("zc", this, [this] { Close(); });
  // TODO(ChessMiniGameUI): CloseUI, by Timer::DelayCallBack after 0.66 s.
}

}  // namespace doorstep
