#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/missions/mission_info.h"
#include "platform/base/math.h"
#include "ui/base/singleton.h"

namespace doorstep {

class MissionRow;

// The district's main missions: at most three are current, taken in id order from the Mission
// table as the player claims them, and refilled when a zone opens. It keeps the list in the save,
// finds missions complete as the district changes, lights the HUD's marker and shows a tip once
// per mission. The panel (panels/mission_ui.h) lists them and claims through Claim.
//
// The saved list is the ids joined by "|"; "-1" once every mission reached has been claimed, so
// that an empty list never looks like a district that was never started, whose first missions
// would then pay again.
class MissionManager : public SingletonNoNewScript<MissionManager> {
 public:
  static constexpr int kMaxCurrent = 3;
  static constexpr char kAllClaimed[] = "-1";

  // Each time the district is entered, once its rooms are restored.
  void InitMissionID();
  // Once the district's opened zone has advanced.
  void OnNewZoneOpen();

  // What the district tells it.
  void NotifyRecruitMission(int renter_type);
  void NotifyFacilityRecruitMission(int facility_type);
  void NotifyReceptionMission(int facility_type);
  void NotifyPublicReceptionMission(int public_service_type);
  // Scans with tips, and lights the HUD's marker if anything is complete.
  void ShowMissionCompleteState();

  // True if any current mission is complete. Stores completion times the first time.
  bool CheckRewardState(bool show_complete_tips);

  // Pays a complete current mission, flying its reward from `fly_from`, and takes the next. Gives
  // the id that took its place, or -1; nothing when it paid nothing, because the mission is not
  // current or not complete.
  std::optional<int> Claim(int mission_id, Vec2 fly_from);
  // Takes a claimed mission off the list; gives the id that took its place, or -1.
  int UpdateMissionID(int old_id);

  const std::vector<int>& CurMissionIDs() const { return cur_mission_ids_; }
  // None for an id that is not current.
  const MissionInfo* Find(int mission_id) const;
  int GetMaxMissionId() const;

 private:
  void OnStart() override;

  bool InitMission(int mission_id);
  void RefillMission(int open_zone_id, const MissionRow* last_row);
  void TryRefillMission();
  void SetMaxMissionId(int mission_id) const;
  void SetMissionInfo(const std::string& text) const;
  void SaveList() const;
  void ShowMissionTips(const MissionInfo& mission);
  void DropMissing();

  std::vector<int> cur_mission_ids_;
  std::map<int, std::unique_ptr<MissionInfo>> mission_map_;
  int cur_misstion_tip_count_ = 0;
};

}  // namespace doorstep
