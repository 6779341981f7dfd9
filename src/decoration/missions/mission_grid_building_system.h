#pragma once

#include <optional>

#include "cloud/building_mission_info.h"
#include "decoration/backpack/back_pack_base.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/missions/mission_counts.h"
#include "tables/building_mission.h"

namespace doorstep {

class MissionBuildingServerData;

// The editor of a building mission's map. Its layout is the mission's one slot; the client's
// friends are lent as figures through a backpack of the map's own, which lives as long as the map;
// a limit caps the counted pieces; and it counts what stands by piece, type and tag for the
// mission's HUD, its list and its score.
//
//   <Object with="MissionGridBuildingSystem" floorBase=... (as GridBuildingSystem)/>
class MissionGridBuildingSystem final : public GridBuildingSystem {
 public:
  static Ref<MissionGridBuildingSystem> Instance();

  int BuildingSystemId() const override;
  Ref<BuildingSchemeData> GetCurrentBuildingSchemeData() const override;

  const BuildingMissionRow& CurMissionCfg() const { return cur_mission_cfg_; }
  // None when the mission is no longer in progress.
  BuildingMissionInfo* CurMissionInfo() const;
  MissionState CurMissionState() const;
  TempBackPackData& MissionTempBackPack() { return temp_back_pack_; }
  const MissionPlacedCounts& Counts() const { return counts_; }
  int CurPlacedLimitCount() const { return counts_.LimitCount(); }

  int GetPlacedFurnitureTypeCount(int type) const {
    return counts_.GetPlacedFurnitureTypeCount(type);
  }
  bool IsCompleteBaseFurniture() const { return counts_.IsCompleteBaseFurniture(); }
  bool IsAllNeedTargetInvited() const { return counts_.IsAllNeedTargetInvited(); }
  // (the like or dislike, pieces matching it), or none past the end of the list.
  std::pair<std::optional<FurnitureTagType>, int> CheckTriggerAvoidFurniture(int idx) const;
  std::pair<std::optional<FurnitureTagType>, int> CheckTriggerExtraScoreFurniture(int idx) const;

  // Heard by the HUD: the counted pieces or the mission's state changed.
  Signal<> CountsChanged;
  // Heard by the HUD: the brief's button asks for the party.
  Signal<> PartyRequested;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnResume() override;
  void OnReset() override;
  void OnInitFinish() override;
  bool CanEnterReEditorState() const override;
  bool CheckTestBuildCount(bool init) override;
  void OnAddOneObject(Ref<PlacedObject> placed) override;
  void OnRemoveOneObject(Ref<PlacedObject> placed) override;

 private:
  std::shared_ptr<MissionBuildingServerData> server_data_;
  TempBackPackData temp_back_pack_;
  BuildingMissionRow cur_mission_cfg_;
  MissionPlacedCounts counts_;
  int mission_id_ = 0;
};

// The piece as the counts see it.
MissionPiece MissionPieceOf(const BuildingSystemFurnitureRow& row);

}  // namespace doorstep
