/*
 * Answers from the columns of the furniture table's row; the id versions look the row up by key
 * first, and a row that tests false gives false.
 */
#include "decoration/furniture_traits.h"

#include "tables/building_system_furniture.h"

namespace doorstep {

// Exactly 1 counts: a BuyCount of 0 or 2 gives false.
bool IsUnLimitItemFurniture(BuildingSystemFurnitureRow furniture) {
  return furniture && furniture.BuyCount() == 1;
}

bool IsUnLimitItemFurniture(int furniture_id) {
  return IsUnLimitItemFurniture(BuildingSystemFurnitureReps().GetByPK(furniture_id));
}

bool CheckFurnitureIsFriendClassType(BuildingSystemFurnitureRow furniture) {
  return furniture && (furniture.ClassType() == EBackpackFurnitureType::Renter ||
                       furniture.ClassType() == EBackpackFurnitureType::Pet);
}

bool CheckFurnitureIsFriendClassType(int furniture_id) {
  return CheckFurnitureIsFriendClassType(BuildingSystemFurnitureReps().GetByPK(furniture_id));
}

}  // namespace doorstep
