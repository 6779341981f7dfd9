// The HUD's way into the landlord's house.

#include "city/prosperity/prosperity_level_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/format.h"
#include "save/values/decoration.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"
#include "shell/hud/main_ui.h"
#include "ui/base/tr.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

namespace {

// Gives 0 when the level manager is absent, which HouseIsOpen takes as closed.
int HouseLevel() {
  const Ref<ProsperityLevelManager> levels = ProsperityLevelManager::Instance();
  return levels ? levels->GetProsperityLevelFromSystemType(ESystemType::BuildingSystem) : 0;
}

// The house needs a positive opening level. Without that test a level of 0 would count as reached
// by a player at level 0.
bool HouseIsOpen() {
  const Ref<ProsperityLevelManager> levels = ProsperityLevelManager::Instance();
  const int level = HouseLevel();
  return levels && level > 0 && levels->CurProsperityLevel() >= level;
}

}  // namespace

// Shows either the way in or its lock. With for_start true and no commission being furnished, the
// red dot stays as it was; otherwise it follows the open state, so a closed house loses its dot.
void MainUI::RefreshEnterBuildingSystemBtnState(bool for_start) {
  const bool open = HouseIsOpen();
  enter_building_system_->SetActive(open);
  enter_building_system_lock_->SetActive(!open);
  // A commission being furnished marks the way in, which leads to its map first.
  const bool furnishing = BuildingMissionManager::Instance()->HasNeedShowMainSceneFlag();
  if (!for_start || furnishing) enter_building_system_red_point_->SetActive(open);
}

void MainUI::ShowEnterBuildingSystemParentState() {
  enter_building_system_parent_->SetActive(true);
  RefreshEnterBuildingSystemBtnState(true);
}

void MainUI::OnEnterGridBuildingSystemScene() {
  // A loading screen that is already up means a change of scene has begun, so a second tap does
  // nothing.
  if (!LoadingUI::InstanceIsNull()) return;
  enter_building_system_red_point_->SetActive(false);
  // A commission being furnished comes before the house.
  if (BuildingMissionManager::Instance()->GoBuildingMissionMap(-1)) return;
  GameDataManager::OnReloadGame();
  // A current house that is not bought falls back to the free one, before the scene's name is
  // asked for below.
  if (!GameDataManager::GetBuildingLocalData(GameDataManager::CurrentLandlordID()).HasBuy()) {
    GameDataManager::CurrentLandlordID.Set(BuildingSystemLocalData::kFreeRoomId);
  }
  LoadingUI::Instance()->Init(GameDataManager::GetCurrentLandlordSceneName(),
                              SceneSwitchType::goLandLord);
  SoundManager::PlaySound("UI/UI_home_loading");
}

// The level named in the notice is the one that HouseIsOpen compares with.
void MainUI::OnClickEnterBuildingSystemLock() {
  SoundManager::PlaySound("UI/UI_click_invalid");
  NormalNoticeUI::Instance()->InitUI(Tr("NormalNoticeUI_Title3"),
                                     Concat(Tr("Common_Prosperity"), "<color=#d61900>Lv",
                                            HouseLevel(), "</color>", Tr("Common_Lock")));
}

}  // namespace doorstep
