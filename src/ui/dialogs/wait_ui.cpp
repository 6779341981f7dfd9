/*
 * Shows or hides the waiting tip, setting its text only when shown.
 */
#include "ui/dialogs/wait_ui.h"

namespace doorstep {

REGISTER_COMPONENT(WaitUI);

void WaitUI::InitUI(bool show_tips) {
  wait_tips_->SetActive(show_tips);
  if (show_tips) wait_tips_->SetKey("Account_Tip5");
}

}  // namespace doorstep
