// The HUD's buttons whose work is its own. A button that opens a feature's panel is declared in
// that feature's folder with DOORSTEP_HUD_BUTTON. One whose panel does not exist yet is switched
// off in content/templates/Prefabs/UI/Hud/.

#include "core/framework/hud_buttons.h"
#include "core/session/time_manager.h"
#include "economy/offline/time_away.h"
#include "notices/no_net_ui.h"
#include "platform/canvas/button.h"
#include "save/values/tutorial.h"
#include "scenes/change_scene_ui.h"
#include "settings/panels/setting_ui.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

struct Entry {
  std::string_view button;
  void (MainUI::*on_click)();
};

constexpr Entry kEntries[] = {
    {"Settings", &MainUI::OnSettingBtnClick},
    {"Districts", &MainUI::OnChangeSceneBtnClick},
    {"TestUI/Debug", &MainUI::TestOpenDebugUI},
    {"OfflinePool", &MainUI::ClickOfflinePoolIcon},
    {"ShowOrHide", &MainUI::HideOrShowAllUI},
    {"EnterBuildingSystem", &MainUI::OnEnterGridBuildingSystemScene},
    {"EnterBuildingSystemLock", &MainUI::OnClickEnterBuildingSystemLock},
};

// The game sells nothing, so "RechargeEnter" has no purchase icon: only the team reward and the
// card season stand there.

}  // namespace

void MainUI::BindEntries() {
  for (const Entry& entry : kEntries) {
    GetObject().Search(entry.button)->Get<Button>()->OnClick(this, entry.on_click);
  }
  for (const HudButton& button : HudButtons()) {
    GetObject().Search(button.path)->Get<Button>()->OnClick(this, button.on_click);
  }
}

void MainUI::OnSettingBtnClick() {
  SettingUI::Instance()->InitUI();
  GameDataManager::SettingUIClick.Set(1);
  setting_red_point_->SetActive(false);
}

void MainUI::OnChangeSceneBtnClick() { ChangeSceneUI::Instance()->Init(); }

void MainUI::ClickOfflinePoolIcon() {
  TimeManager& time = TimeManager::Instance();
  if (time.GetOfflinePoolMinute() <= 0) return RefreshOfflinePoolIconState();
  if (time.IsGetServerTime()) {
    OpenOfflineUI(true);
    // The stamp moves with the credit, so that no minute is counted twice.
    return time.SaveCurrentTime();
  }
  NoNetUI::Instance()->InitUI();
}

}  // namespace doorstep
