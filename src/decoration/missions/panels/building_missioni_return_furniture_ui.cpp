/*
 * Shows the furniture being returned at a mission's end and holds the player there until the
 * return is over. InitUI lists the pieces and starts two routines: one does the return under the
 * run's ownership, the other belongs to the panel and watches EndingMissionId. Once that id is no
 * longer this mission's, returned_ is set and closing becomes possible.
 */
#include "decoration/missions/panels/building_missioni_return_furniture_ui.h"

#include "cloud/mission_building_server_data.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_grid_building_system.h"
#include "decoration/schemes/scheme_slots.h"
#include "decoration/shop/furniture_order_ui.h"
#include "platform/canvas/button.h"
#include "platform/scene/template.h"
#include "save/values/game.h"
#include "scenes/loading_ui.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingMissioniReturnFurnitureUI);

void BuildingMissioniReturnFurnitureUI::OnCreate() {
  furniture_order_item_->SetActive(false);
  // Stays hidden until ReturnBackpack sees the return finished.
  close_btn_obj_->SetActive(false);
  close_btn_obj_->Get<Button>()->OnClick(this,
                                         &BuildingMissioniReturnFurnitureUI::OnCloseButtonClick);
}

void BuildingMissioniReturnFurnitureUI::InitUI(int mission_id,
                                               const std::map<int, int>& furniture_data,
                                               std::shared_ptr<MissionBuildingServerData> record) {
  mission_id_ = mission_id;
  record_ = std::move(record);
  for (const auto& [id, count] : furniture_data) {
    const Ref<FurnitureOrderItem> cell = Clone(furniture_order_item_, furniture_order_item_parent_);
    cell->GetObject().SetLocalPosition({0, 0});
    cell->GetObject().SetLocalScale(1);
    cell->SetActive(true);
    cell->Init(id, count);
    furniture_list_.push_back(cell);
  }
  // Needs a second pass, because whether a cell keeps its line depends on the total, known only
  // once all cells are made.
  for (int i = 0; i < int(furniture_list_.size()); ++i) {
    furniture_list_[size_t(i)]->SetBgLine(OrderCellKeepsLine(i, int(furniture_list_.size())));
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  // The return runs for the whole run, so that closing or leaving cannot cut it short.
  ::doorstep::StartRoutine(Owner::Run(), ReturnMissionFurniture(mission_id_, record_));
  StartRoutine(ReturnBackpack());
}

// Checks once a frame and changes nothing in the return itself. If the mission is already not the
// ending one, the button appears without waiting a frame.
Routine BuildingMissioniReturnFurnitureUI::ReturnBackpack() {
  while (BuildingMissionManager::Instance()->EndingMissionId() == mission_id_) {
    co_await NextFrame();
  }
  returned_ = true;
  close_btn_obj_->SetActive(true);
}

void BuildingMissioniReturnFurnitureUI::OnCloseButtonClick() {
  // Hiding the button doesn't stop other calls to this override, so the flag guards them as well.
  if (!returned_) return;
  DestroyObject();
  // On a mission's map, closing also leads back to the main scene; elsewhere there is no map to
  // leave and the panel just goes.
  if (MissionGridBuildingSystem::Instance()) {
    LoadingUI::Instance()->Init(GameDataManager::GetCurrentSceneName(), SceneSwitchType::goMain);
    SoundManager::PlaySound("UI/UI_home_left");
  } else {
    SoundManager::PlaySound("UI/UI_click_normal");
  }
}

}  // namespace doorstep
