// Which stage a shop's pieces support, and how far its present stage is complete. Built from the
// tables alone, once for each shop, and never saved.
#pragma once

#include <map>
#include <vector>

namespace doorstep {

class FacilityFurnitureRow;

// The lowest and highest level of one kind of piece within one stage.
struct OneStageUpgradeTypeData {
  int MinFacilityLevel = 999;
  int MaxFacilityLevel = -1;

  void RefreshFacilityLevel(const FacilityFurnitureRow& piece);
};

// One stage of one shop, by upgrade type.
struct FacilityOneStageData {
  std::map<int, OneStageUpgradeTypeData> upgradeTypeDataDic;

  void InitOneStageData(const FacilityFurnitureRow& piece);
  // 0 for a kind that the stage lacks.
  int GetMaxLvlCount(int upgrade_type) const;
};

// All stages of one shop, by stage index from 0.
class FacilityStageData {
 public:
  void InitStageData(int facility_id);
  FacilityOneStageData& GetOneStageData(int stage_idx) { return oneStageDataDic[stage_idx]; }

  // The stage that the pieces support: up to the lowest stage that all of them have reached, or
  // down while a piece still has an upgrade left below the saved stage.
  int CorrectFacilityStage(int save_stage_idx, const std::vector<int>& furniture_id_list) const;
  bool CheckStageValid(int stage_idx, const std::vector<int>& furniture_id_list) const;
  // Per cent, rounded down.
  int GetFacilityBuildProgress(int save_stage_idx, const std::vector<int>& furniture_id_list) const;

  std::map<int, FacilityOneStageData> oneStageDataDic;
};

}  // namespace doorstep
