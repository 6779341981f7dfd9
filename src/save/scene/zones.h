// What each district saves about itself as a whole. Here and in the headers beside it, ids are run
// together in keys with nothing between them; saved games rely on that.
#pragma once

#include <string>

#include "platform/storage/saved.h"

namespace doorstep {
enum class RenterType : int;
}

namespace doorstep::CommonSceneData {

// Zones are numbered across the whole game: a district has those of its row, one after another.
int GetFirstZoneIdForScene(int scene_id);
int GetMaxZoneIdForScene(int scene_id);

// -1 for a district that does not exist.
int GetWaterRoomID(int scene_id);
int GetElectricRoomID(int scene_id);

// The highest zone that is open: as it is now, and as it was last saved.
int GetSceneOpenedZoneIdBySceneId(int scene_id);
int GetSavedOpenedZoneId(int scene_id);
void SaveSceneOpenedZoneId(int scene_id, int opened_zone_id);

// The missions keep their own state under these.
inline std::string GetMissionSaveKey(int scene_id) { return Concat("scene", scene_id, "Mission"); }
inline std::string GetMaxMissionIdSaveKey(int scene_id) {
  return Concat("scene", scene_id, "MaxMissionId");
}

// A career's recruit total in a district; it starts at 1.
int GetZhaoMuTotalNum(RenterType renter_type, int scene_id);
void SetZhaomuTotalNum(int scene_id, RenterType renter_type, int num);

}  // namespace doorstep::CommonSceneData
