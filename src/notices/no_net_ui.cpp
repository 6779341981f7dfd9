/*
 * Records a network error event with the app version, and moves on to the next start-up pop-up
 * when the panel closes.
 */
#include "notices/no_net_ui.h"

#include "core/session/district_answers.h"
#include "core/vals.h"
#include "platform/android/analytics.h"

namespace doorstep {

REGISTER_COMPONENT(NoNetUI);

void NoNetUI::InitUI() {
  Analytics::NewDesignEvent("Network:Error:" + Vals::Instance().app_version);
}

void NoNetUI::OnCloseButtonClick() {
  AFloatCanvas::OnCloseButtonClick();
  OpenNextPopUp();
}

}  // namespace doorstep
