/*
 * Fills the activity window when it is opened and then keeps its clock running. OpenUI stores the
 * activity, sets open_ and builds the cards from the manager's missions in progress. From then on
 * OnUpdate redraws the time left and closes the window once the activity is overdue.
 */
#include "decoration/missions/panels/building_mission_activity_ui.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/panels/building_mission_info_item.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingMissionActivityUI);
REGISTER_COMPONENT(BuildingMissionNoticeComingUI);

namespace {

DateTime Now() { return TimeManager::Instance().GetServerDateTime(); }

bool SortByBuildingMissionState(const BuildingMissionInfo& a, const BuildingMissionInfo& b) {
  return static_cast<int>(a.State) < static_cast<int>(b.State);
}

}  // namespace

void BuildingMissionActivityUI::OnCreate() { building_mission_item_prefab_->SetActive(false); }

void BuildingMissionActivityUI::OpenUI(const CloudActivityInfo& info) {
  act_info_ = info;
  open_ = true;
  SoundManager::PlaySound("UI/UI_click_normal");
  left_time_->SetContent(act_info_.DuringRemainTime());
  InitBuildingMissionItems();
}

void BuildingMissionActivityUI::InitBuildingMissionItems() {
  // A reference to the manager's own list: the sort below reorders it for its other readers too,
  // and the ids are saved only once the new order stands. Missions of equal state keep their
  // order.
  std::vector<BuildingMissionInfo>& missions =
      BuildingMissionManager::Instance()->AllInProgressMissionListForSort();
  std::ranges::stable_sort(missions, SortByBuildingMissionState);
  BuildingMissionManager::Instance()->SaveAllInProgressMissionIds();
  int cards = 0;
  for (const BuildingMissionInfo& mission : missions) {
    // Ordinary commissions carry no activity key and get no card here.
    if (mission.CloudActivityKey.empty()) continue;
    const Ref<BuildingMissionInfoItem> card =
        Clone(building_mission_item_prefab_, item_parent_trans_);
    card->SetActive(true);
    card->RefreshMissionInfo(mission);
    ++cards;
  }
  empty_->SetActive(cards == 0);
}

void BuildingMissionActivityUI::OnUpdate() {
  // Until OpenUI has run, act_info_ holds no activity and must not decide on closing.
  if (!open_) return;
  left_time_->SetContent(act_info_.DuringRemainTime());
  if (act_info_.IsOverdue(Now())) Close();
}

void BuildingMissionActivityUI::OnCloseButtonClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
