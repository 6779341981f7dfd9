#pragma once

#include <string>

namespace doorstep {

// Writes whole districts straight into the saved game, for developers and for the gift code that
// opens a zone, then restarts so that the scenes are rebuilt from what was written.
namespace GMSceneData {

// Zones are numbered across the districts; only district 1's three exist so far. Gives false,
// changing nothing, for a zone that cannot be opened.
bool OpenZoneId(int zone_id);
// Never closes what is open, nor takes coins or diamonds away.
void OpenSceneZone(int scene_id, int zone_id);
void LevelUpAllRoom(int scene_id, int zone_id);
void RenterRoles(int scene_id, int zone_id);
bool CanRentForZone(int profession, int zone_id);
// Every amenity of the zones open built at its top; those of the zones above taken down.
void LevelUpAllPublicService(int scene_id, int zone_id);
// Every shop that stands raised to its top. A plot whose construction is under way is skipped.
void LevelUpAllFacilities(int scene_id);
// Takes down every amenity and shop of a district, then restarts.
void ClearAllSceneService(int scene_id);
void ClearScenePublicService(int scene_id);
void ClearSceneFacilities(int scene_id);
// Raises each piece of a room of this district as far as the prosperity level allows.
void LevelUpRoomFast(int room_id);

// A saved list of pieces with each at its top level; "null" stays as it is.
std::string TopLevels(const std::string& list);

}  // namespace GMSceneData

}  // namespace doorstep
