/*
 * Keeps a decoration mission's progress as separate saved values under the mission's id, and lists
 * the missions in progress. MissionID must be set before any other call, since it picks the keys.
 * The lists come from the manager once it is initialised; before that they are rebuilt from the
 * stored ids, one read per mission.
 */
#include "cloud/building_mission_info.h"

#include <optional>

#include "core/session/time_manager.h"
#include "decoration/missions/building_mission_manager.h"
#include "decoration/missions/mission_rules.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/values/activity_progress.h"
#include "tables/building_mission.h"

namespace doorstep {

using namespace GameDataManager;

void BuildingMissionInfo::SaveMissionInfo() const {
  BuildingMissionState.Set(MissionID, static_cast<int>(State));
  if (State == MissionState::Party) {
    BuildingMissionBeginPartyTime.Set(MissionID, ToString(BeginPartyTime.ToBinary()));
  }
  BuildingMissionCloudActivityKey.Set(MissionID, CloudActivityKey);
}

bool BuildingMissionInfo::GetMissionInfo() {
  State = static_cast<MissionState>(BuildingMissionState(MissionID));
  if (State == MissionState::Party) {
    const std::optional<int64_t> binary = TryParseInt64(BuildingMissionBeginPartyTime(MissionID));
    // The time is stored as the text of a 64-bit number. A text that does not parse, or a 0,
    // leaves BeginPartyTime as it was.
    if (binary && *binary != 0) BeginPartyTime = DateTime::FromBinary(*binary);
  }
  CloudActivityKey = BuildingMissionCloudActivityKey(MissionID);
  OutdatedTime.reset();
  if (const BuildingMissionRow row = BuildingMissionReps().GetByPK(MissionID);
      row && row.IsDailyMission() != 1) {
    OutdatedTime = MissionWindowEnd(row.MissionTime());
    if (!OutdatedTime) LogError("[BuildingMission] {0}", row.MissionTime());
  }
  return State != MissionState::None;
}

// Each call with Party starts the party's time anew, even if the state was Party already. Leaving
// Party does not delete the stored start, but GetMissionInfo reads it in no other state.
void BuildingMissionInfo::SetState(MissionState state) {
  State = state;
  BuildingMissionState.Set(MissionID, static_cast<int>(State));
  if (State == MissionState::Party) {
    BeginPartyTime = TimeManager::Instance().GetServerDateTime();
    BuildingMissionBeginPartyTime.Set(MissionID, ToString(BeginPartyTime.ToBinary()));
  }
}

void BuildingMissionInfo::Clear() const {
  BuildingMissionState.Delete(MissionID);
  BuildingMissionBeginPartyTime.Delete(MissionID);
  BuildingMissionCloudActivityKey.Delete(MissionID);
}

// The manager's live list once it is on line, and the stored one before.
std::vector<int> InProgressMissionIds() {
  std::vector<int> ids;
  for (const BuildingMissionInfo& mission : InProgressMissions()) ids.push_back(mission.MissionID);
  return ids;
}

std::vector<BuildingMissionInfo> InProgressMissions() {
  if (const Ref<BuildingMissionManager> manager = BuildingMissionManager::Instance();
      manager->HasInit()) {
    return manager->AllInProgressMissionList();
  }
  std::vector<BuildingMissionInfo> missions;
  for (const int id : SplitValidInts(AllInProgressMissionIds(), '|')) {
    BuildingMissionInfo& mission = missions.emplace_back();
    mission.MissionID = id;
    // The result is not looked at: a listed id without stored progress still gives an entry, in
    // the state None.
    mission.GetMissionInfo();
  }
  return missions;
}

}  // namespace doorstep
