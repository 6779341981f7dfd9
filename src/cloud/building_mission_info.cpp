#include "cloud/building_mission_info.h"

#include <optional>

#include "platform/base/strings.h"
#include "save/values/activity_progress.h"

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
    if (binary && *binary != 0) BeginPartyTime = DateTime::FromBinary(*binary);
  }
  CloudActivityKey = BuildingMissionCloudActivityKey(MissionID);
  // TODO(BuildingMissionManager): the outdated time of a mission that is not a daily one.
  return State != MissionState::None;
}

// TODO(BuildingMissionManager): its live list, once it runs; until then the stored one is the list.
std::vector<int> InProgressMissionIds() { return SplitValidInts(AllInProgressMissionIds(), '|'); }

std::vector<BuildingMissionInfo> InProgressMissions() {
  std::vector<BuildingMissionInfo> missions;
  for (const int id : InProgressMissionIds()) {
    BuildingMissionInfo& mission = missions.emplace_back();
    mission.MissionID = id;
    mission.GetMissionInfo();
  }
  return missions;
}

}  // namespace doorstep
