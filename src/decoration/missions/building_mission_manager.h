#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/building_mission_info.h"
#include "platform/base/signal.h"
#include "platform/scene/routine.h"
#include "platform/storage/saved.h"
#include "ui/base/singleton.h"

namespace doorstep {

class MissionBuildingServerData;
class MissionBuildingSystemLocalData;

namespace GameDataManager {
// The last mission whose map was entered.
inline constexpr SavedInt LastGoMapMissionId{"BMGoMapMissionId"};
}  // namespace GameDataManager

// The building missions in progress: a tenant's commission to furnish a room on a map of its own.
// While a building-mission activity runs it hands out one commission a server day (the teaching
// chain from 101 first, then the daily groups in turn), audits every mission once a second of
// game time against the server's clock and the activity, shows the notice of a mission that has
// ended and has its pieces returned, and takes the player to a mission's map.
//
// One lives for the whole run. Its stored values are GameDataManager's (save/values/).
class BuildingMissionManager final
    : public DontDestroyOnLoadSingletonScript<BuildingMissionManager> {
 public:
  static constexpr int firstTeachMissionId = 101;

  // Reads the tables and the stored missions; once a run, until Release.
  void OnPlayerOnLine();
  void Release();
  bool HasInit() const { return has_init_; }

  // Hands out the day's mission if the activity runs and the player's level reaches it.
  void TryRefreshANewBuildingMission();
  void RefreshDailyBuildingMission(int target_mission_id, bool force);
  void ForceRefreshDailyBuildingMission(int mission_id) {
    RefreshDailyBuildingMission(mission_id, true);
  }
  // Adds the festival missions whose window holds now.
  void RefreshFestivalBuildingMission();
  bool CanRefreshMission() const;
  void AddOneNewMission(int mission_id, std::optional<DateTime> outdated_time);

  bool IsMissionInProgress(int mission_id) const;
  // Good until the list next changes.
  BuildingMissionInfo* GetMissionInfo(int mission_id);
  const std::vector<BuildingMissionInfo>& AllInProgressMissionList() const { return missions_; }
  // The activity panel sorts it by state.
  std::vector<BuildingMissionInfo>& AllInProgressMissionListForSort() { return missions_; }

  void OnAcceptOneMission(int mission_id);
  void SetOneMissionBeginParty(int mission_id);
  // -1 asks for the last map visited, or any mission being decorated. False when there is none.
  bool GoBuildingMissionMap(int mission_id);
  // For the room switcher, which loads the map itself.
  void ChangeCurrentMissionInfo(int mission_id);
  int CurrentDecorationMissionId() const { return current_decoration_mission_id_; }
  int IncomePerMinute() const { return income_per_minute_; }
  // max(one minute of the highest district's income, 100), as every entry to a map sets it.
  void RefreshIncomePerMinute();

  // The audit: states by the clock and the activity, then at most one notice.
  void CheckInProgressMissionState();
  bool ShowMissionFinishTip(int mission_id);
  // Drops the mission, or marks it GuestLeave while its activity still runs.
  void RealClearMissionInfo(int mission_id, bool force_clear);
  // The mission whose end (notice, return) is under way, or 0.
  int EndingMissionId() const { return ending_mission_id_; }

  void SaveAllInProgressMissionIds();
  void SaveAllRefreshedMissionIdList();

  bool HasNeedShowMissions() const;
  bool HasNeedShowRedPoint() const;
  bool HasNeedShowMainSceneFlag() const;
  // (some FirstAppear mission is daily, some is not)
  std::pair<bool, bool> HasFirstAppearDailyMission() const;
  bool IsOnlyFirstTeachMission() const;
  void OpenBuildingMissionDialog(bool daily_mission);

  // (its name in the player's language, its scene), both empty without the row.
  static std::pair<std::string, std::string> GetBuildingMissionMapName(int map_id);
  static std::string GetBuildingMissionMapIcon(int map_id);

  // Set when a dialogue reaches its last page; the game manager starts the tutorial from it once.
  bool BGuide() const { return b_guide_; }
  void SetBGuide(bool guide) { b_guide_ = guide; }

  // Any change of a mission's state or of the list, for the HUD's marks.
  Signal<> MissionsChanged;

 private:
  void OnUpdate() override;
  void InitBuildingMissionInfoData();
  void ShowReturnFurnitureDialogUI(int mission_id);
  void OnNoticeClosed(int mission_id);
  std::vector<int> InProgressIds() const;

  std::vector<BuildingMissionInfo> missions_;
  // Stored missions whose row has gone from the tables: kept, not played.
  std::vector<int> missing_row_ids_;
  std::vector<int> all_refresh_daily_mission_ids_;
  std::map<int, std::vector<int>> daily_mission_groups_;
  std::vector<int> all_festival_mission_ids_;
  int income_per_minute_ = 0;
  int current_decoration_mission_id_ = 0;
  int ending_mission_id_ = 0;
  bool has_init_ = false;
  bool b_guide_ = false;
  float check_time_ = 0;
};

// Every piece of a mission's map goes back where it came from, figures and buy-once pieces too, so
// that the slot is empty; then the mission is dropped, or waits as GuestLeave. Start it on the run.
Routine ReturnMissionFurniture(int mission_id, std::shared_ptr<MissionBuildingServerData> record);

}  // namespace doorstep
