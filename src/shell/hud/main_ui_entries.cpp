// The HUD's buttons, and what each opens. One whose panel does not exist yet is switched off in
// content/templates/Prefabs/UI/Hud/.

#include "characters/rich_man/rich_man_manager.h"
#include "city/power/power_system_manager.h"
#include "city/prosperity/panels/prosperity_level_ui.h"
#include "city/supply/supply_rooms.h"
#include "core/session/time_manager.h"
#include "economy/daily/panels/team_reward_ui.h"
#include "economy/shop/panels/shop_ui.h"
#include "events/missions/panels/mission_ui.h"
#include "notices/no_net_ui.h"
#include "platform/canvas/button.h"
#include "rooms/panels/management_ui.h"
#include "rooms/remarks/panels/satisfy_ui.h"
#include "rooms/troubles/panels/tree_hole_ui.h"
#include "rooms/troubles/tree_hole_manager.h"
#include "save/values/tutorial.h"
#include "settings/panels/setting_ui.h"
#include "shell/hud/main_ui.h"
#include "shell/scenes/change_scene_ui.h"

namespace doorstep {
namespace {

struct Entry {
  std::string_view button;
  void (MainUI::*on_click)();
};

constexpr Entry kEntries[] = {
    {"Level", &MainUI::OnProsperityLevelButtonClick},
    {"AddCoin", &MainUI::AddCoinButtonClick},
    {"Diamonds", &MainUI::AddDiamond},
    {"AddDiamond", &MainUI::AddDiamond},
    {"Water", &MainUI::AddWater},
    {"Power", &MainUI::AddElectric},
    {"Settings", &MainUI::OnSettingBtnClick},
    {"Missions", &MainUI::OnMissionBtnClick},
    {"Shop", &MainUI::OnShopUIButtonClick},
    {"Management", &MainUI::OnManagementBtnClick},
    {"Satisfaction", &MainUI::OnSatisfyBtnClick},
    {"Districts", &MainUI::OnChangeSceneBtnClick},
    {"TeamReward", &MainUI::OnTeamRewardBtnClick},
    {"TreeHole", &MainUI::OnTreeHoleButtonClick},
    {"TroubleFlag", &MainUI::OnTroubleFlagButtonClick},
    {"OutageFlag", &MainUI::OnOutageBtnClick},
    {"RichMan", &MainUI::OnRichManButtonClick},
    {"TestUI/Debug", &MainUI::TestOpenDebugUI},
    {"OfflinePool", &MainUI::ClickOfflinePoolIcon},
    {"ShowOrHide", &MainUI::HideOrShowAllUI},
    {"EnterBuildingSystem", &MainUI::OnEnterGridBuildingSystemScene},
    {"EnterBuildingSystemLock", &MainUI::OnClickEnterBuildingSystemLock},
};

// TODO(LeaderLotteryShopUI): OnLeaderBtnClick, and RefreshLeaderButton at every change of level.
// TODO(CollectionUI): OnCollectionBtnClick and RefreshRenterCollectionButtonState.
// TODO(BuildingMissionManager): HaveBuildingMissionFlag beside the house's entry.
// TODO(CloudActivityButton): the activity buttons under "LeftTopMenu", their taps and red dots.
// TODO(ActivityManager): the activity entry, the sign-in red dots, test window and resets.
// TODO(UpActivityModel): ShowUpActivitySchedule, RefreshUpActivityProgress and the reward preview.
// TODO(ChessDataServer): EnterChessScene.
// TODO(FestivalManager): the festival flag and its tap; OrderPurchaseIcon under "RechargeEnter".
// TODO(CollectionCardAlbumUI): the album's entrance.
// TODO(WeatherSystemManager): the weather icon in place of the clock's, and OnOpenWeatherUI.
// TODO(DeliveryCenterManager): ShowOrHideNotEnoughGoodsFlag and OnNotEnoughGoodsBtnClick.

}  // namespace

void MainUI::BindEntries() {
  for (const Entry& entry : kEntries) {
    GetObject().Search(entry.button)->Get<Button>()->OnClick(this, entry.on_click);
  }
}

void MainUI::OnProsperityLevelButtonClick() { ProsperityLevelUI::Instance()->Init(); }

void MainUI::AddCoinButtonClick() {
  // TODO(BankUIForScene): InitBank.
}

void MainUI::AddWater() {
  if (const Ref<WaterRoomInfo> room = GetWaterRoomInfo()) room->ShowUpdateUI();
}

void MainUI::AddElectric() {
  if (const Ref<IElectricSystem> supplier = GetElectricRoomInfo()) supplier->OpenUpdateUI();
}

void MainUI::OnSettingBtnClick() {
  SettingUI::Instance()->InitUI();
  GameDataManager::SettingUIClick.Set(1);
  setting_red_point_->SetActive(false);
}

void MainUI::OnMissionBtnClick() { MissionUI::Instance()->InitUI(); }

void MainUI::OnShopUIButtonClick() { ShopUI::Instance()->InitUI(); }

void MainUI::OnManagementBtnClick() {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Null);
}

void MainUI::OnSatisfyBtnClick() { SatisfyUI::Instance()->InitUI(); }

void MainUI::OnChangeSceneBtnClick() { ChangeSceneUI::Instance()->Init(); }

void MainUI::OnTeamRewardBtnClick() { TeamRewardUI::Instance()->Init(); }

void MainUI::OnTreeHoleButtonClick() { TreeHoleUI::Instance()->OpenUI(); }

void MainUI::OnTroubleFlagButtonClick() {
  if (const Ref<TreeHoleManager> troubles = TreeHoleManager::Instance()) {
    troubles->GoTroubleRenterPos();
  }
}

void MainUI::OnOutageBtnClick() {
  if (const Ref<PowerSystemManager> plant = PowerSystemManager::Instance()) {
    plant->OnOutageFlagButtonClick();
  }
}

void MainUI::OnRichManButtonClick() {
  if (const Ref<RichManManager> rich_man = RichManManager::Instance()) rich_man->ShowRichManUI();
}

void MainUI::ClickOfflinePoolIcon() {
  TimeManager& time = TimeManager::Instance();
  if (time.GetOfflinePoolMinute() <= 0) return RefreshOfflinePoolIconState();
  if (time.IsGetServerTime()) {
    time.OpenOfflineUI(true);
    // The stamp moves with the credit, so that no minute is counted twice.
    return time.SaveCurrentTime();
  }
  NoNetUI::Instance()->InitUI();
}

}  // namespace doorstep
