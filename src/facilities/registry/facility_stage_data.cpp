/*
 * Walks each shop's furniture chains to record the level range of every upgrade type in each
 * stage, then measures a list of owned pieces against it. The tables number stages from 1 while
 * the indices here start at 0, hence the steps of one throughout. Progress needs the recorded
 * ranges, whereas correcting a stage reads the furniture rows directly.
 */
#include "facilities/registry/facility_stage_data.h"

#include <algorithm>
#include <cmath>

#include "tables/facility.h"
#include "tables/facility_furniture.h"

namespace doorstep {
namespace {

FacilityFurnitureRow Piece(int id) {
  return id > 0 ? FacilityFurnitureReps().GetByPK(id) : FacilityFurnitureRow();
}

}  // namespace

// The starting values 999 and -1 give way to the first piece, so levels 3, 4 and 5 leave a range
// of 3 to 5.
void OneStageUpgradeTypeData::RefreshFacilityLevel(const FacilityFurnitureRow& piece) {
  MinFacilityLevel = std::min(MinFacilityLevel, piece.Level());
  MaxFacilityLevel = std::max(MaxFacilityLevel, piece.Level());
}

void FacilityOneStageData::InitOneStageData(const FacilityFurnitureRow& piece) {
  upgradeTypeDataDic[piece.FacilityUpgradeType()].RefreshFacilityLevel(piece);
}

int FacilityOneStageData::GetMaxLvlCount(int upgrade_type) const {
  const auto found = upgradeTypeDataDic.find(upgrade_type);
  return found == upgradeTypeDataDic.end() ? 0 : found->second.MaxFacilityLevel;
}

void FacilityStageData::InitStageData(int facility_id) {
  const FacilityRow facility =
      facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
  if (!facility) return;
  for (const int first : facility.FurnitureList()) {
    // A chain that loops back on itself would never end; each row counts once.
    std::vector<int> seen;
    for (FacilityFurnitureRow piece = Piece(first); piece; piece = Piece(piece.NextLevel())) {
      if (std::ranges::find(seen, piece.Id()) != seen.end()) break;
      seen.push_back(piece.Id());
      // A row without a stage is left out of the ranges, but the walk continues to the levels
      // after it.
      if (piece.FacilityStageLv() > 0) {
        GetOneStageData(piece.FacilityStageLv() - 1).InitOneStageData(piece);
      }
    }
  }
}

int FacilityStageData::CorrectFacilityStage(int save_stage_idx,
                                            const std::vector<int>& furniture_id_list) const {
  int lowest = 999;
  for (const int id : furniture_id_list) {
    if (const FacilityFurnitureRow piece = Piece(id)) {
      lowest = std::min(lowest, piece.FacilityStageLv() - 1);
    }
  }
  // Pieces of table stages 2 and 3 give a lowest index of 1, which lifts a saved index of 0 to 1.
  if (lowest >= save_stage_idx) return lowest;
  // With index 2 saved and a piece of table stage 1 whose next level is in stage 2, index 2 fails
  // because that upgrade lies below it. Index 1 holds, as the upgrade already belongs to it. Index
  // 0 is accepted unchecked.
  int stage = save_stage_idx;
  while (stage > 0 && !CheckStageValid(stage, furniture_id_list)) --stage;
  return stage;
}

bool FacilityStageData::CheckStageValid(int stage_idx,
                                        const std::vector<int>& furniture_id_list) const {
  for (const int id : furniture_id_list) {
    const FacilityFurnitureRow piece = Piece(id);
    if (!piece || piece.FacilityStageLv() <= 0 || piece.FacilityStageLv() >= stage_idx + 1) {
      continue;
    }
    // The end of a chain can't hold a stage back, however early its own stage is.
    if (piece.NextLevel() <= 0) continue;
    const FacilityFurnitureRow next = Piece(piece.NextLevel());
    if (next && next.FacilityStageLv() < stage_idx + 1) return false;
  }
  return true;
}

int FacilityStageData::GetFacilityBuildProgress(int save_stage_idx,
                                                const std::vector<int>& furniture_id_list) const {
  int levels = 0;
  int maxima = 0;
  for (const int id : furniture_id_list) {
    const FacilityFurnitureRow piece = Piece(id);
    if (!piece) continue;
    int stage = save_stage_idx + 1;
    // A piece at the top of an earlier stage counts against that stage.
    if (piece.NextLevel() == 0 && piece.FacilityStageLv() < save_stage_idx + 1) {
      // Under the saved stage its kind might have no maximum, and the finished piece would then
      // drop out of both sums.
      stage = piece.FacilityStageLv();
    }
    const auto found = oneStageDataDic.find(stage - 1);
    const int most = found == oneStageDataDic.end()
                         ? 0
                         : found->second.GetMaxLvlCount(piece.FacilityUpgradeType());
    maxima += most;
    // Capped, so that a piece ahead of the stage can't make up for one that lags. Levels 4 of 6
    // and 3 of 5 give 7 of 11, which is returned as 63.
    levels += std::min(piece.Level(), most);
  }
  // No maxima were found, so this avoids dividing by zero.
  if (maxima == 0) return 0;
  return static_cast<int>(
      std::floor(static_cast<float>(levels) * 100.f / static_cast<float>(maxima)));
}

}  // namespace doorstep
