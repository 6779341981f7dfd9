/*
 * Keeps the saved number of staff and the characters in the scene in step. When a building is
 * placed, the full number is worked out and that many characters are made; later hires, dismissals
 * and stage changes touch only the difference. Rows with NeedUnlock 1 are hired and counted in the
 * save, while the number of the others is worked out from the building's stage and not saved.
 * Queue events go out after the characters have been changed, so listeners find the new state.
 */
#include "facilities/staff/employee_manager.h"
#include "facilities/queue/queue_messages.h"

#include "characters/grid/state_common_pathfinding_points.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "events/missions/mission_manager.h"
#include "facilities/building/facility_build.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_manager.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "facilities/staff/daily_costs.h"
#include "facilities/staff/staff_state_data.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "save/scene/facilities.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

// New characters are put here, away from the buildings, until they are handed to a building's
// queue.
constexpr Vec2 kOffStage{1000, 1000};

CommonQueueEmployeeRow StaffRow(int id) {
  return id > 0 ? CommonQueueEmployeeReps().GetByPK(id) : CommonQueueEmployeeRow();
}

// False for a missing row as well, so a caller that treats the two cases differently has to test
// the row first.
bool Hired(const CommonQueueEmployeeRow& row) { return row && row.NeedUnlock() == 1; }

// One character of the row, off stage under the scene's staff; none if its template is missing.
Ref<StaffStateData> MakeStaff(const CommonQueueEmployeeRow& row) {
  const Template figure = Template::Find(row.PrefabPath());
  if (!figure) {
    LogError("staff {} has no template {}", row.Id(), row.PrefabPath());
    return nullptr;
  }
  const Ref<StateCommonPathfindingPoints> points = StateCommonPathfindingPoints::Instance();
  // Without the pathfinding points there is no staff parent, and the character is made with a null
  // one.
  const Ref<Object> made =
      figure.Instantiate(points ? Ref<Object>(points->employee_parent_trans) : Ref<Object>());
  made->SetLocalPosition(kOffStage);
  const Ref<StaffStateData> staff = made->Get<StaffStateData>();
  // A template without the staff component is of no use, so the object just made is destroyed and
  // does not linger in the scene.
  if (!staff) {
    made->Destroy();
    return nullptr;
  }
  staff->EmployeeId = row.Id();
  staff->NewQueue = true;
  staff->SetStaffSkin();
  return staff;
}

// Serves facilities and public services alike. A missing row or building spawns nothing, which
// lets callers pass on a lookup that found none. A character that cannot be made is skipped and
// the rest still come.
template <class Build>
void Spawn(Ref<Build> building, int count, int employee_id) {
  const CommonQueueEmployeeRow row = StaffRow(employee_id);
  if (!row || !building) return;
  for (int i = 0; i < count; ++i) {
    const Ref<StaffStateData> staff = MakeStaff(row);
    if (!staff) continue;
    staff->SetStaffWorkQueue(building);
    building->SetEmployeeForNewQueue(staff, employee_id);
  }
}

void Announce(int employee_id) {
  DispatchQueueEvent(EmployeeChangeEvent{.QueueEmployeeId = employee_id});
}

// Null when there is no registry or the registry knows no such building; Spawn accepts that.
Ref<FacilityBuild> FacilityOf(int facility_id) {
  const Ref<FacilityManager> registry = FacilityManager::Instance();
  return registry ? registry->GetFacilityBuildByFacilityId(facility_id) : nullptr;
}

Ref<PublicServiceBuild> PublicServiceOf(int public_service_id) {
  const Ref<PublicServiceManager> registry = PublicServiceManager::Instance();
  return registry ? registry->GetPublicServiceBuildById(public_service_id) : nullptr;
}

// Everyone a building has on its books at this stage, hired or brought by the stage.
template <class Build>
void SpawnHired(Ref<Build> building, int building_id, const FieldList<int>& employee_ids,
                int stage_idx) {
  for (const int id : employee_ids) {
    Spawn(building, EmployeeManager::GetHiredEmployeeCount(building_id, id, stage_idx), id);
    // Announced even for a count of 0, so listeners hear of each row on the building's list.
    Announce(id);
  }
}

// The staff that come with a stage without being hired: only those this very stage frees.
template <class Build>
void SpawnFreedAtStage(Ref<Build> building, const FieldList<int>& employee_ids, int stage_idx) {
  for (const int id : employee_ids) {
    const CommonQueueEmployeeRow row = StaffRow(id);
    // Hired staff are left out, since their number depends on the save and not on the stage.
    if (!row || row.NeedUnlock() != 0) continue;
    // Asking for an exact match leaves out the staff freed by earlier stages, who are already
    // there and would otherwise be spawned twice.
    const int count = EmployeeManager::GetMoodEmployeeConditionCount(id, stage_idx, true);
    if (count > 0) {
      Spawn(building, count, id);
      Announce(id);
    }
  }
}

// Moves the saved count of that staff at the facility by `change`; false for staff that cannot be
// hired, which no panel offers.
bool CountStaff(int facility_id, int employee_id, int change) {
  const CommonQueueEmployeeRow row = StaffRow(employee_id);
  if (!Hired(row)) {
    LogError("按理这里不应该执行到，因为员工{}不可招募", employee_id);
    return false;
  }
  const bool origin_key = row.OriKey() == 1;
  // The count is stored under the row's group and not its id. The same origin_key serves the read
  // and the write, so the change lands on the count it was worked out from.
  EmployeeManager::SaveEmployeeCount(
      facility_id, row.Group(),
      EmployeeManager::GetEmployeeCount(facility_id, row.Group(), origin_key) + change, origin_key);
  return true;
}

}  // namespace

REGISTER_COMPONENT(EmployeeManager);

void EmployeeManager::SaveEmployeeCount(int facility_id, int group, int count, bool origin_key) {
  CommonSceneData::SaveEmployeeCount(GameManager::PlayedSceneID(), facility_id, group, count,
                                     origin_key);
}

int EmployeeManager::GetEmployeeCount(int facility_id, int group, bool origin_key) {
  return CommonSceneData::GetEmployeeCount(GameManager::PlayedSceneID(), facility_id, group,
                                           origin_key);
}

int EmployeeManager::GetHiredEmployeeCount(int building_id, int employee_id, int stage_idx) {
  const CommonQueueEmployeeRow row = StaffRow(employee_id);
  if (!row) return 0;
  // The building id may also be that of a public service, as SpawnHired passes either kind.
  if (Hired(row)) return GetEmployeeCount(building_id, row.Group(), row.OriKey() == 1);
  return GetMoodEmployeeConditionCount(employee_id, stage_idx, false);
}

int EmployeeManager::GetMoodEmployeeConditionCount(int employee_id, int stage_idx,
                                                   bool only_equal) {
  const CommonQueueEmployeeRow row = StaffRow(employee_id);
  if (!row) return 0;
  // Each entry of EmployeeMoney stands for one position, and the entry of UnlockStage at the same
  // index names the stage that frees it.
  const int positions = row.EmployeeMoney().size();
  const FieldList<int> from = row.UnlockStage();
  // Without a matching list of stages, the positions are all there from the start. They count in
  // full when a building is placed, and as 0 when a stage asks what it newly frees.
  if (from.size() != positions) return only_equal ? 0 : positions;
  int count = 0;
  for (int i = 0; i < positions; ++i) {
    // Stages in the table count from 1 and stage_idx from 0, hence the + 1. With stages {1, 1, 3}
    // and a stage_idx of 2, all three positions are open, but only one is freed by this very
    // stage.
    if (only_equal ? from[i] == stage_idx + 1 : from[i] <= stage_idx + 1) ++count;
  }
  return count;
}

void EmployeeManager::SpawnEmployeesForNewQueue(Ref<FacilityBuild> facility, int count,
                                                int employee_id) {
  Spawn(facility, count, employee_id);
}

void EmployeeManager::SpawnEmployeesForNewQueue(Ref<PublicServiceBuild> public_service, int count,
                                                int employee_id) {
  Spawn(public_service, count, employee_id);
}

void EmployeeManager::SpawnStaffForFacilityInit(int facility_id) {
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) return;
  // The stage comes from the save, so a building restored at a later stage gets the staff of the
  // earlier ones too.
  SpawnHired(FacilityOf(facility_id), facility_id, facility.EmployeeList(),
             CommonSceneData::GetFacilityStageInfo(facility_id));
}

void EmployeeManager::SpawnStaffForPublicServiceInit(int public_service_id) {
  const PublicServiceRow service =
      public_service_id > 0 ? PublicServiceReps().GetByPK(public_service_id) : PublicServiceRow();
  if (!service) return;
  SpawnHired(PublicServiceOf(public_service_id), public_service_id, service.EmployeeList(),
             CommonSceneData::GetPublicServiceStageInfo(public_service_id));
}

void EmployeeManager::OnFacilityStageChanged(int facility_id, int stage_idx) {
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) return;
  // Expects the stage just reached. A repeated call with the same stage would spawn its staff
  // again.
  SpawnFreedAtStage(FacilityOf(facility_id), facility.EmployeeList(), stage_idx);
}

void EmployeeManager::OnPublicServiceStageChanged(int public_service_id, int stage_idx) {
  const PublicServiceRow service =
      public_service_id > 0 ? PublicServiceReps().GetByPK(public_service_id) : PublicServiceRow();
  if (!service) return;
  SpawnFreedAtStage(PublicServiceOf(public_service_id), service.EmployeeList(), stage_idx);
}

void EmployeeManager::OnHireOneNewEmployeeNew(int facility_id, int employee_id,
                                              EFacilityType facility_type) {
  // The count is saved before anyone is spawned, and staff that cannot be hired end the call here.
  // If the building is not standing, the hire still counts and the character is made when the shop
  // is next placed.
  if (!CountStaff(facility_id, employee_id, +1)) return;
  // Only the new character is made; those hired before are already at work.
  Spawn(FacilityOf(facility_id), 1, employee_id);
  Announce(employee_id);
  if (const auto missions = MissionManager::Instance()) {
    missions->NotifyFacilityRecruitMission(static_cast<int>(facility_type));
  }
}

void EmployeeManager::OnFireOneEmployeeNew(int facility_id, int employee_id) {
  // The saved count drops even if no building or character is found, so the dismissal also holds
  // when the shop is placed again.
  if (!CountStaff(facility_id, employee_id, -1)) return;
  if (const Ref<FacilityBuild> building = FacilityOf(facility_id)) {
    // Any one character of that row will do, as the save knows only how many there are.
    if (const Ref<StaffStateData> staff = building->GetOneEmployeeNew(employee_id)) {
      staff->SetStaffFired(false);
    }
    Announce(employee_id);
  }
}

// The charge is made inside ChargeEveryShop, under the same reason as the upkeep, and the sum
// comes back only to be reported.
float EmployeeManager::PaySalary() { return ChargeEveryShop(&FacilityBuild::GetSalaryPay); }

}  // namespace doorstep
