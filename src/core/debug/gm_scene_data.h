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
// Raises each piece of a room of this district as far as the prosperity level allows.
void LevelUpRoomFast(int room_id);

// A saved list of pieces with each at its top level; "null" stays as it is.
std::string TopLevels(const std::string& list);

}  // namespace GMSceneData

}  // namespace doorstep
