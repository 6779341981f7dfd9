#include "notices/no_net_ui.h"

#include "core/vals.h"
#include "platform/android/analytics.h"
#include "shell/app/game_app.h"

namespace doorstep {

REGISTER_COMPONENT(NoNetUI);

void NoNetUI::InitUI() {
  Analytics::NewDesignEvent("Network:Error:" + Vals::Instance().app_version);
}

void NoNetUI::OnCloseButtonClick() {
  AFloatCanvas::OnCloseButtonClick();
  if (const Ref<GameApp> app = GameApp::Instance()) app->OpenNextUI();
}

}  // namespace doorstep
