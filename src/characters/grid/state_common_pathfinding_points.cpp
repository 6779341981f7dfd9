#include "characters/grid/state_common_pathfinding_points.h"

#include "save/scene/zones.h"
#include "save/values/game.h"

namespace doorstep {

int StateCommonPathfindingPoints::ZoneIndex(int zone_id) {
  return zone_id - CommonSceneData::GetFirstZoneIdForScene(GameDataManager::CurrentSceneID());
}

const std::vector<Ref<Object>>& StateCommonPathfindingPoints::RenterWorkTrans(int zone_id) const {
  const int index = ZoneIndex(zone_id);
  if (index == 0) return renter_work_trans_;
  return index == 1 ? renter_work_trans_for_zone2_ : renter_work_trans_for_zone3_;
}

const std::vector<Ref<Object>>& StateCommonPathfindingPoints::StrollTrans(int zone_id) const {
  const int index = ZoneIndex(zone_id);
  if (index == 0) return stroll_trans_;
  return index == 1 ? stroll_trans_for_zone2_ : stroll_trans_for_zone3_;
}

REGISTER_COMPONENT(StateCommonPathfindingPoints);

}  // namespace doorstep
