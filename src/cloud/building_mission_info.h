// A decoration mission's progress as the saved game keeps it, by the mission's id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"

namespace doorstep {

enum class MissionState {
  None = 0,
  FirstAppear = 1,
  Dialog = 2,
  Decoration = 3,
  Party = 4,
  Finish = 5,
  Outdated = 6,
  GuestLeave = 7
};

struct BuildingMissionInfo {
  int MissionID = 0;
  MissionState State = MissionState::None;
  DateTime BeginPartyTime;  // server time; kept only while the party is on
  std::string CloudActivityKey;
  // The end of a festival's window, from its row; never stored. None for a daily mission.
  std::optional<DateTime> OutdatedTime;

  // The party's start is stored only in the state Party.
  void SaveMissionInfo() const;
  // False when the mission has no stored progress.
  bool GetMissionInfo();
  // Stores the state, and the party's start as now on the server's clock when it is Party.
  void SetState(MissionState state);
  // Deletes the mission's stored keys.
  void Clear() const;
};

// The missions in progress, in the order of their stored list of ids; ids that do not parse are
// skipped.
std::vector<int> InProgressMissionIds();
std::vector<BuildingMissionInfo> InProgressMissions();

}  // namespace doorstep
