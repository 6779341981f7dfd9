#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"

namespace doorstep {

class MissionRow;

// How far a mission has come: the row shows current out of target, and its claim button once the
// mission is complete.
struct MissionProgress {
  int current = 0;
  int target = 0;
  bool complete = false;

  // The bar's share, 0 for a target of 0.
  float Fill() const { return target > 0 ? static_cast<float>(current) / target : 0; }
};

// One current main mission: its goal and reward from the table, and what it keeps in the save.
// Whether it is complete is read from the district each time, so a mission can be undone again
// (a tenant moves out) until it is claimed; a finished build or upgrade of a shop or amenity stays
// done once its completion time is stored.
class MissionInfo {
 public:
  explicit MissionInfo(const MissionRow& row);

  // The mission's district; its per-mission keys carry it.
  static int SceneOf(int mission_id) { return mission_id / 10000; }

  int mission_id = 0;
  int scene_id = 0;
  MissionType mission_type = MissionType::UpgradeRoom;
  std::vector<std::string> mission_params;
  int mission_reward_type = 0;   // 0 coins, 1 diamonds, anything else nothing
  float mission_reward_num = 0;  // in coins, or diamonds
  int renter_exp_num = 0;

  // Guests served, for a Reception mission. It is saved at once, and keeps rising past the target.
  int CountNum() const;
  void AddCount(int amount) const;
  // Server times in ticks, 0 while unset.
  int64_t StartTime() const;
  void SetStartTime(int64_t ticks) const;
  int64_t CompleteTime() const;
  void SetCompleteTime(int64_t ticks) const;

  MissionProgress Progress() const;
  bool CheckMissionIsCompleted() const { return Progress().complete; }
  // In the current language; empty when the mission's row names something that is not there.
  std::string GetMissionDes() const;

  // The parameter at `index` as a number, or as an enumerator by name or number.
  int IntParam(size_t index) const;
  std::string_view FirstParam() const;
};

}  // namespace doorstep
