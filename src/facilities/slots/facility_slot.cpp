#include "facilities/slots/facility_slot.h"

#include <utility>

#include "cloud/server_data_helper.h"
#include "core/framework/pool.h"
#include "core/lc_helper.h"
#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "platform/scene/input.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/district_state.h"
#include "rooms/panels/management_ui.h"
#include "save/scene/facilities.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/facility.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kTapSlack = 20;         // Pixels.
constexpr int64_t kVideoSpeedUp = 600;  // Seconds.

int SceneId() { return GameManager::Instance() ? GameManager::Instance()->CurSceneID() : 1; }

FacilityRow Row(int facility_id) {
  return facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
}

}  // namespace

REGISTER_COMPONENT(FacilitySlot);

bool ParseValue(std::string_view text, ESlotDirectionType& value) {
  if (text == "LEFT" || text == "0") return value = ESlotDirectionType::LEFT, true;
  if (text == "RIGHT" || text == "1") return value = ESlotDirectionType::RIGHT, true;
  return false;
}

int64_t ServerSecondsNow() { return TimeManager::Instance().GetServerDateTime().WholeSeconds(); }

void FacilitySlot::OnCreate() {
  collider2d_->pressed.Add(this, &FacilitySlot::OnPress);
  collider2d_->released.Add(this, &FacilitySlot::OnRelease);
}

void FacilitySlot::OnStart() {
  if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
    registry->AddFacility(slot_id_, this);
  }
  cur_facility_build_ = nullptr;
  InitSlot();
}

void FacilitySlot::InitSlot() {
  const int facility_id = GetFacilityId();
  RefreshSlotUI(facility_id);
  if (facility_id > 0) return;
  GetSlotBuildInfo(build_end_time_, cur_building_facility_id_);
  // The time ran out while the game was closed.
  if (cur_building_facility_id_ > 0 && GetRemainTime() == 0) OnCompleteBuild();
}

void FacilitySlot::RefreshBuildInfo() {
  const int64_t remaining = GetRemainTime();
  // A construction is done when its time is up, whether or not its countdown was ever shown.
  if (remaining == 0 && cur_building_facility_id_ > 0) return FinishBuild();
  if (remaining > 0 && cur_building_facility_id_ > 0 && !building_cd_) {
    add_facility_obj_->SetActive(false);
    if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
      registry->ChangeBuiltFacilityTypeList(this, cur_building_facility_id_, true, false);
    }
    collider2d_->SetEnabled(false);
    building_cd_ = RoomBuildingCdShowPool::Instance()->ShowAtPos(
        cd_show_pos_->Position(), cur_building_facility_id_, BuildingCdShowType::Facility);
    if (building_cd_) {
      building_cd_->get_remain_time_callback = [this] { return GetRemainTime(); };
      building_cd_->fast_complete_action = Bind(this, &FacilitySlot::FinishBuild);
    }
  }
}

void FacilitySlot::FinishBuild() {
  const Ref<RoomBuildingCdShow> badge = std::exchange(building_cd_, nullptr);
  const int building = cur_building_facility_id_;
  OnCompleteBuild();
  // It may have let itself go already, and be counting down for another building by now.
  if (badge && badge->Shows(building, BuildingCdShowType::Facility)) badge->Release();
}

int64_t FacilitySlot::GetRemainTime() const {
  const int64_t now = ServerSecondsNow();
  return build_end_time_ > 0 && now < build_end_time_ ? build_end_time_ - now : 0;
}

int FacilitySlot::GetFacilityId() const {
  CommonSceneData::ResetAllFacilitySlotId();
  return CommonSceneData::GetFacilityId(SceneId(), slot_id_);
}

void FacilitySlot::GetSlotBuildInfo(int64_t& end_time, int& building_facility_id) const {
  CommonSceneData::ResetAllFacilitySlotId();
  CommonSceneData::GetSlotBuildInfo(SceneId(), slot_id_, end_time, building_facility_id);
}

void FacilitySlot::SaveFacilityId(int facility_id) const {
  CommonSceneData::SaveFacilityId(SceneId(), slot_id_, facility_id);
}

void FacilitySlot::SaveSlotBuildInfo(int facility_id) {
  cur_building_facility_id_ = 0;
  build_end_time_ = 0;
  if (facility_id <= 0) {
    CommonSceneData::ClearSlotBuildingInfo(SceneId(), slot_id_);
    return;
  }
  const FacilityRow facility = Row(facility_id);
  if (!facility) return;
  cur_building_facility_id_ = facility_id;
  build_end_time_ = ServerSecondsNow() + facility.BuildTime();
  CommonSceneData::SetSlotBuildInfo(SceneId(), slot_id_, build_end_time_, facility_id);
}

void FacilitySlot::OnCompleteBuild() {
  ShowEffect(cd_show_pos_->Position(), "EffectBuildLock");
  SoundManager::PlaySound("UI/UI_construction_finished");
  const int facility_id = cur_building_facility_id_;
  SaveFacilityId(facility_id);
  RefreshSlotUI(facility_id);
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
  SaveSlotBuildInfo(0);
  add_facility_obj_->SetActive(true);
}

void FacilitySlot::RefreshSlotUI(int facility_id) {
  slot_obj_->SetActive(facility_id == 0);
  facility_parent_->SetActive(facility_id > 0);
  collider2d_->SetEnabled(facility_id == 0);
  if (facility_id <= 0) {
    if (cur_facility_build_) cur_facility_build_->DestroyObject();
    cur_facility_build_ = nullptr;
    return;
  }
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  if (registry) registry->ChangeBuiltFacilityTypeList(this, facility_id, true, true);
  const FacilityRow facility = Row(facility_id);
  if (!facility) return;
  const std::string path =
      facility.PrefabPath() + (slot_direction_ == ESlotDirectionType::RIGHT ? "_right" : "_left");
  if (const Template shop = Template::Find(path)) {
    const Ref<Object> made = shop.Instantiate(facility_parent_);
    made->SetLocalPosition(Vec2(0));
    made->SetLocalScale(1);
    cur_facility_build_ = made->Get<FacilityBuild>();
  }
  if (cur_facility_build_) {
    cur_facility_build_->InitBuild(this, facility_id);
    if (const Ref<EmployeeManager> staff = EmployeeManager::Instance()) {
      staff->SpawnStaffForFacilityInit(facility_id);
    }
    if (const Ref<ConsumeServiceManager> points = ConsumeServiceManager::Instance()) {
      points->NotifyFacilityForInit(facility_id);
    }
  }
  const bool hint =
      cur_slot_type_ != ESlotType::Small && facility.MinSlotTyps() == ESlotType::Small;
  if (hint && !cur_upgrade_tips_ && *upgrade_tips_) {
    cur_upgrade_tips_ = upgrade_tips_->Instantiate(facility_parent_);
  } else if (!hint && cur_upgrade_tips_) {
    cur_upgrade_tips_->Destroy();
    cur_upgrade_tips_ = nullptr;
  }
}

void FacilitySlot::OnRemoveFacility() {
  const int facility_id = GetFacilityId();
  if (facility_id > 0) {
    CommonSceneData::RemoveFacilityData(SceneId(), slot_id_, facility_id);
    if (cur_facility_build_) {
      cur_facility_build_->OnDestroyBuild();
      // Its staff go with it, so that none of them works for a shop that is gone.
      cur_facility_build_->RemoveAllStaff();
    }
    if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
      registry->ChangeBuiltFacilityTypeList(this, facility_id, false);
    }
    RefreshSlotUI(0);
  }
  LC_Helper::SendGameKeyPointLog("[build]", Format("[remove facility]id:{0}", facility_id));
}

void FacilitySlot::OnUpgradeFacility(int facility_id) {
  OnRemoveFacility();
  SaveSlotBuildInfo(facility_id);
  if (const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance()) cloud->SaveDataByAuto();
}

void FacilitySlot::ReduceBuildTime() {
  build_end_time_ -= kVideoSpeedUp;
  CommonSceneData::SetSlotBuildInfo(SceneId(), slot_id_, build_end_time_,
                                    cur_building_facility_id_);
}

bool FacilitySlot::bHasFacilityBuild() const { return cur_facility_build_ || building_cd_; }

int FacilitySlot::CurSlotBuildFacilityId() const {
  return cur_facility_build_ ? cur_facility_build_->FacilityId() : cur_building_facility_id_;
}

void FacilitySlot::OpenBuildFacilityUI() const {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Facility, GetFacilityId());
}

void FacilitySlot::OpenBuildFaciltiyUI_Mouse() const {
  ManagementUI::Instance()->InitUI(ManagementUI::EnterType::Facility,
                                   slot_id_ + belong_to_zone_ * 100);
}

bool FacilitySlot::CanTap() const {
  if (OpenedZoneID() < belong_to_zone_) return false;
  if (GuideUI::PanelBlocksWorld()) return false;
  if (LC_Helper::IsOverUIGameObject()) return false;
  const Ref<MainUI> hud = MainUI::Instance();
  return !hud || !hud->IsGazeModel();
}

void FacilitySlot::OnPress() { mouse_position_ = Input::PointerPosition(); }

void FacilitySlot::OnRelease() {
  if (Input::PointerCancelled() || !CanTap()) return;
  if (glm::distance(Input::PointerPosition(), mouse_position_) <= kTapSlack) {
    OpenBuildFaciltiyUI_Mouse();
  }
}

}  // namespace doorstep
