// What kind of piece a decoration id is. An id with no row is an ordinary piece.
#pragma once

namespace doorstep {

class BuildingSystemFurnitureRow;

// Owned once, and never used up by placing.
bool IsUnLimitItemFurniture(BuildingSystemFurnitureRow furniture);
bool IsUnLimitItemFurniture(int furniture_id);

// A figure of a tenant or a pet.
bool CheckFurnitureIsFriendClassType(BuildingSystemFurnitureRow furniture);
bool CheckFurnitureIsFriendClassType(int furniture_id);

}  // namespace doorstep
