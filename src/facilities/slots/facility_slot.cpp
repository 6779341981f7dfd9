/*
 * Keeps a plot's standing shop, its running construction and the saved scene data in step.
 * SaveSlotBuildInfo starts a construction by storing a shop id and an end time. When the time is
 * up, OnCompleteBuild turns that into the plot's saved shop, and RefreshSlotUI places the
 * building, its staff and its service points. An upgrade takes the same road: the old shop is
 * removed and the next level starts as a fresh construction.
 */
#include "facilities/slots/facility_slot.h"

#include "cloud/server_data_helper.h"
#include "core/lc_helper.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/staff/consume_service_manager.h"
#include "facilities/staff/employee_manager.h"
#include "rooms/building/room_building_cd_show.h"
#include "rooms/room_panels.h"
#include "save/scene/facilities.h"
#include "tables/facility.h"
#include "ui/base/pool.h"

namespace doorstep {
namespace {

// Ids of 0 or less mean no shop and give an empty row without a lookup, so callers need only test
// the row.
FacilityRow Row(int facility_id) {
  return facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
}

}  // namespace

REGISTER_COMPONENT(FacilitySlot);

bool ParseValue(std::string_view text, ESlotDirectionType& value) {
  // The comma assigns the value first and then returns true. Text that matches neither direction
  // returns false and leaves the value untouched.
  if (text == "LEFT" || text == "0") return value = ESlotDirectionType::LEFT, true;
  if (text == "RIGHT" || text == "1") return value = ESlotDirectionType::RIGHT, true;
  return false;
}

BuildingCdShowType FacilitySlot::BadgeType() const { return BuildingCdShowType::Facility; }

Ref<VenueManager> FacilitySlot::Registry() const { return FacilityManager::Instance(); }

void FacilitySlot::Restore() {
  // The reference is dropped before InitSlot, so that RefreshSlotUI does not try to destroy a
  // building from before the restore.
  cur_facility_build_ = nullptr;
  InitSlot();
}

void FacilitySlot::InitSlot() {
  const int facility_id = GetFacilityId();
  RefreshSlotUI(facility_id);
  // A standing shop rules out a construction, so the saved build info is read only for an empty
  // plot.
  if (facility_id > 0) return;
  GetSlotBuildInfo(build_end_time_, cur_building_facility_id_);
  // The time ran out while the game was closed.
  if (cur_building_facility_id_ > 0 && GetRemainTime() == 0) OnCompleteBuild();
}

int FacilitySlot::GetFacilityId() const {
  CommonSceneData::ResetAllFacilitySlotId();
  return CommonSceneData::GetFacilityId(SceneId(), SlotId());
}

void FacilitySlot::GetSlotBuildInfo(int64_t& end_time, int& building_facility_id) const {
  CommonSceneData::ResetAllFacilitySlotId();
  CommonSceneData::GetSlotBuildInfo(SceneId(), SlotId(), end_time, building_facility_id);
}

void FacilitySlot::SaveFacilityId(int facility_id) const {
  CommonSceneData::SaveFacilityId(SceneId(), SlotId(), facility_id);
}

void FacilitySlot::SaveSlotBuildInfo(int facility_id) {
  // Both members are reset first, so an id with no row leaves the slot without a running
  // construction instead of with the previous one.
  cur_building_facility_id_ = 0;
  build_end_time_ = 0;
  if (facility_id <= 0) {
    CommonSceneData::ClearSlotBuildingInfo(SceneId(), SlotId());
    return;
  }
  const FacilityRow facility = Row(facility_id);
  if (!facility) return;
  cur_building_facility_id_ = facility_id;
  // The end is an absolute server time in seconds: a build time of 60 started at 1000 ends at
  // 1060. It therefore keeps running down while the game is closed.
  build_end_time_ = ServerSecondsNow() + facility.BuildTime();
  SaveBuildEnd();
}

void FacilitySlot::SaveBuildEnd() const {
  CommonSceneData::SetSlotBuildInfo(SceneId(), SlotId(), build_end_time_,
                                    cur_building_facility_id_);
}

void FacilitySlot::OnCompleteBuild() {
  Celebrate();
  const int facility_id = cur_building_facility_id_;
  // The shop is saved before the construction is cleared below, so the save does not pass through
  // a state that holds neither.
  SaveFacilityId(facility_id);
  RefreshSlotUI(facility_id);
  if (const auto missions = MissionManager::Instance()) missions->ShowMissionCompleteState();
  SaveSlotBuildInfo(0);
  // OnCountdownShown hid this object when the countdown appeared, and here it comes back.
  add_facility_obj_->SetActive(true);
}

void FacilitySlot::RefreshSlotUI(int facility_id) {
  ShowPlot(facility_id);
  if (facility_id <= 0) {
    if (cur_facility_build_) cur_facility_build_->DestroyObject();
    cur_facility_build_ = nullptr;
    return;
  }
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  // The plot is listed in the registry before the staff are spawned, because the staff manager
  // finds the building by its id through that registry.
  if (registry) registry->ChangeBuiltTypeList(this, facility_id, true, true);
  const FacilityRow facility = Row(facility_id);
  if (!facility) return;
  const std::string path =
      facility.PrefabPath() + (SlotDirection() == ESlotDirectionType::RIGHT ? "_right" : "_left");
  if (const Template shop = Template::Find(path)) {
    cur_facility_build_ = PlaceBuilding(shop)->Get<FacilityBuild>();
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
  // The tip is for a shop that would also fit a small plot but stands on a larger one. It is made
  // at most once, and destroyed when a later shop no longer calls for it.
  const bool hint =
      cur_slot_type_ != ESlotType::Small && facility.MinSlotTyps() == ESlotType::Small;
  if (hint && !cur_upgrade_tips_ && *upgrade_tips_) {
    cur_upgrade_tips_ = upgrade_tips_->Instantiate(BuildingParent());
  } else if (!hint && cur_upgrade_tips_) {
    cur_upgrade_tips_->Destroy();
    cur_upgrade_tips_ = nullptr;
  }
}

void FacilitySlot::OnRemoveFacility() {
  // The id is read up front, since the saved data that holds it is removed next.
  const int facility_id = GetFacilityId();
  if (facility_id > 0) {
    CommonSceneData::RemoveFacilityData(SceneId(), SlotId(), facility_id);
    if (cur_facility_build_) {
      cur_facility_build_->OnDestroyBuild();
      // Its staff go with it, so that none of them works for a shop that is gone.
      cur_facility_build_->RemoveAllStaff();
    }
    if (const Ref<FacilityManager> registry = FacilityManager::Instance()) {
      registry->ChangeBuiltTypeList(this, facility_id, false);
    }
    // This destroys the building and drops the reference, so the calls on the building have to
    // come before it.
    RefreshSlotUI(0);
  }
  LC_Helper::SendGameKeyPointLog("[build]", Format("[remove facility]id:{0}", facility_id));
}

void FacilitySlot::OnUpgradeFacility(int facility_id) {
  // The shopkeeper follows the shop to its new id, which is what the new building looks for.
  MoveLeaderToSuccessor(GetFacilityId(), facility_id);
  // The move above has to come first, as it reads the old shop's id from the saved data that this
  // call removes.
  OnRemoveFacility();
  // The next level is not placed at once: it runs through its own build time, and the plot has no
  // shop until then.
  SaveSlotBuildInfo(facility_id);
  if (const Ref<ServerDataHelper> cloud = ServerDataHelper::Instance()) cloud->SaveDataByAuto();
}

int FacilitySlot::CurSlotBuildFacilityId() const {
  // A standing building takes precedence; otherwise this is the shop under construction, or 0 when
  // there is none.
  return cur_facility_build_ ? cur_facility_build_->FacilityId() : cur_building_facility_id_;
}

void FacilitySlot::OpenBuildFacilityUI() const { OpenManagementAtShop(GetFacilityId()); }

void FacilitySlot::OpenBuildFaciltiyUI_Mouse() const {
  // The number joins zone and slot: slot 3 in zone 2 gives 3 + 2 * 100 = 203.
  OpenManagementAtShop(SlotId() + BelongToZone() * 100);
}

}  // namespace doorstep
