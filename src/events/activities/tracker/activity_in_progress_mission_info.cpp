/*
 * Keeps the count of one task in progress and, for a task about tenants, listens for the hour at
 * which it may be done. Counts go through a cache that is filled at the first read, and
 * SetCurCount writes cache and save together. When the hourly check succeeds it calls the manager,
 * which calls OnFinish here and then destroys this object.
 */
#include "events/activities/tracker/activity_in_progress_mission_info.h"

#include "characters/tenant/renter_state_data.h"
#include "core/session/time_manager.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "rooms/building_unit.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "save/values/activity_progress.h"
#include "tables/activity_mission.h"

namespace doorstep {
namespace {

using GameDataManager::GetMissionProgress;
using GameDataManager::SetMissionProgress;

}  // namespace

void ActivityInProgressMissionInfo::LoadCount() {
  // A flag marks the cache as filled because 0 is a valid count.
  if (init_) return;
  cur_count_ = GetMissionProgress(MissionId);
  init_ = true;
}

void ActivityInProgressMissionInfo::AddCurCount(int n) { SetCurCount(CurCount() + n); }

void ActivityInProgressMissionInfo::SetCurCount(int n) {
  SetCachedCount(n);
  SetMissionProgress(MissionId, n);
}

int ActivityInProgressMissionInfo::ProgressCount() const { return GetMissionProgress(MissionId); }
void ActivityInProgressMissionInfo::SetProgressCount(int count) const {
  SetMissionProgress(MissionId, count);
}

void ActivityInProgressMissionInfo::RegisterRenterBehaviourAction(Owner owner) {
  const ActivityMissionRow row = ActivityMissionReps().GetByPK(MissionId);
  // Track calls this for each task and may repeat it, so other types and a second registration
  // return here.
  if (hourly_ || !row || row.Type() != ActivityMissionType::RenterInRoomBehaviour) return;
  const int id = MissionId;
  hourly_ = TimeManager::Instance().OnHourChangeHandler.Add(owner, [this, id] {
    // Finishing destroys this tracker, so nothing after the call may use its members.
    if (CheckRenterBehaviour()) ActivityMissionManager::Instance()->OnFinishOneMission(id);
  });
}

void ActivityInProgressMissionInfo::UnregisterRenterBehaviourAction() {
  if (hourly_) TimeManager::Instance().OnHourChangeHandler.Remove(*hourly_);
  // Forgetting the id lets the destructor call this again without effect.
  hourly_.reset();
}

bool ActivityInProgressMissionInfo::CheckRenterBehaviour() const {
  const ActivityMissionRow row = ActivityMissionReps().GetByPK(MissionId);
  // The unit's two numbers count from 1, then come hour and state: {2, 3, 20, 5} checks
  // GetBuildUnit(1, 2) at hour 20 for state 5.
  if (!row || row.Param().size() != 4) return false;
  const auto param = row.Param();
  if (TimeManager::Instance().Time().hour != param[2]) return false;
  const Ref<RoomManager> rooms = RoomManager::Instance();
  const Ref<BuildingUnit> unit = rooms ? rooms->GetBuildUnit(param[0] - 1, param[1] - 1) : nullptr;
  if (!unit) return false;
  bool failed = false;
  for (const int room_id : unit->IncludeRoomID()) {
    const Ref<RoomInfo> room = rooms->GetRoomByID(room_id);
    if (!room || room->GetRenterCount() == 0) return false;
    for (const Ref<RenterStateData>& tenant : room->Renters()) {
      failed = failed || !tenant || static_cast<int>(tenant->CurRenterState()) != param[3];
    }
  }
  return !failed;
}

void ActivityInProgressMissionInfo::OnFinish() {
  GameDataManager::GetMissionProgress.Delete(MissionId);
  UnregisterRenterBehaviourAction();
}

}  // namespace doorstep
