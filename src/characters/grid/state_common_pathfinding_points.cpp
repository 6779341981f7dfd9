/*
 * Finds a zone's place in the running district and picks that zone's list of points by it.
 */
#include "characters/grid/state_common_pathfinding_points.h"

#include "core/session/game_manager.h"
#include "save/scene/zones.h"
#include "save/values/game.h"

namespace doorstep {

// The running district's, which is not yet the saved one while a switch's loading bar fills.
int StateCommonPathfindingPoints::ZoneIndex(int zone_id) {
  const Ref<GameManager> district = GameManager::Instance();
  // If the district's first zone is 4, zone 6 gets 2. The saved scene is asked only when there is
  // no GameManager.
  return zone_id -
         (district ? district->GetFirstZoneIdForScene()
                   : CommonSceneData::GetFirstZoneIdForScene(GameDataManager::CurrentSceneID()));
}

const std::vector<Ref<Object>>& StateCommonPathfindingPoints::RenterWorkTrans(int zone_id) const {
  const int index = ZoneIndex(zone_id);
  if (index == 0) return renter_work_trans_;
  // Any index but 0 and 1, even a negative one, ends up with the third list.
  return index == 1 ? renter_work_trans_for_zone2_ : renter_work_trans_for_zone3_;
}

const std::vector<Ref<Object>>& StateCommonPathfindingPoints::StrollTrans(int zone_id) const {
  const int index = ZoneIndex(zone_id);
  if (index == 0) return stroll_trans_;
  return index == 1 ? stroll_trans_for_zone2_ : stroll_trans_for_zone3_;
}

REGISTER_COMPONENT(StateCommonPathfindingPoints);

}  // namespace doorstep
