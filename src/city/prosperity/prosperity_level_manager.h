#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "city/prosperity/prosperity_level_info.h"
#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// How the newest zone measures up.
struct ProsperityProgress {
  int room_count = 0;
  // Each built room's furniture in per cent of what the level allows, ascending.
  std::vector<int> completions;
  int pet_comments = 0;
};

// The prosperity level, which gates nearly everything that can be built. It is never saved: it is
// worked out once a run from the rooms of the newest zone, and then rises a step at a time when a
// feature asks for a check. There is one for the whole run.
class ProsperityLevelManager final
    : public DontDestroyOnLoadSingletonScript<ProsperityLevelManager> {
 public:
  // At every reset of the clock; only the first works the level out.
  void Init();
  // Makes the next Init do so again, as after a cloud copy has been applied.
  void SetNeedCalProsperityLevel(bool need) { need_cal_prosperity_level_ = need; }
  bool NeedCalProsperityLevel() const { return need_cal_prosperity_level_; }

  // 0 until the first Init.
  int CurProsperityLevel() const { return cur_prosperity_level_; }
  static int MaxProsperityLevel();
  // Call it after a build, an upgrade, a new zone or a pet's praise. True if the level rose.
  bool CheckCanUpgradeProsperityLevel();
  Signal<> OnLevelChangedHandles;
  // A rise is waiting to be celebrated.
  bool ShowUpgradeUI() const { return show_upgrade_ui_; }
  void SetShowUpgradeUI(bool show) { show_upgrade_ui_ = show; }

  // What the levels unlock. The records last for the run.

  const ProsperityLevels& ProsperityLevelMap();
  // Null for a level that does not exist.
  const ProsperityLevelInfo* GetProsperityLevelInfo(int level);
  // The level that unlocks each. With none they give 0, 1 and 0.
  int GetProsperityLevelFromSystemType(ESystemType type);
  int GetNextZoneOpenLevel(int zone_id);
  int GetSceneOpenedProsperityLevel(int scene_id);
  // Whether the present level lets a new district be bought.
  bool CanChangeSceneStateShow();
  // The sum of the furniture levels that a room may reach.
  int GetRoomFurnitureTotalLevel(int level, int room_id);

  // Progress, as of the last check

  // Towards the next level, from 0 to 100.
  int GetCurProsperityProgress();
  // The level and progress that a district's HUD shows. The level is the run's, worked out in the
  // newest district; a district left behind shows its own last level, reached in full.
  std::pair<int, int> LevelShownIn(int district);
  // The zone is that of the pets' praise alone.
  ProsperityProgress GetTargetLevelProsperityProgressInfo(int level, int zone_id);
  ProsperityProgress GetCurProsperityProgressInfo(int zone_id) {
    return GetTargetLevelProsperityProgressInfo(cur_prosperity_level_, zone_id);
  }
  // The mean of the best `room_count` of an ascending list; a missing room counts as 0.
  static int GetAverageComplete(std::span<const int> completions, int room_count);
  // Both are 0 for a room that does not count towards the level.
  void GetRoomCurUpdateInfo(int room_id, int& cur_total_level, int& allowed_total_level);

  // Takes the player to where a condition can be worked on, in another district if need be.
  void GotoProsperityLevelTarget(int room_id, int zone_id, int scene_id,
                                 eProsperityCondition condition, int target_scene_id,
                                 bool change_scene);

 private:
  // The total furniture level of each built room of the newest zone.
  const std::map<int, int>& GetOpenedRoomInfo();
  bool MeetsConditionsOf(int level);
  void CalculateProsperityLevel();
  void UpgradeProsperityLevel();

  std::optional<ProsperityLevels> prosperity_level_map_;
  std::optional<std::map<int, int>> opened_rooms_;
  int cur_prosperity_level_ = 0;
  bool initialised_ = false;
  bool need_cal_prosperity_level_ = false;
  bool show_upgrade_ui_ = false;
};

}  // namespace doorstep
