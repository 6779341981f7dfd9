// The rules of a room's furniture record: Furniture ids joined by '|', or "null" for no pieces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/enums.h"
#include "tables/furniture.h"

namespace doorstep {

// An entry that keeps a place in a record and stands for no piece.
inline constexpr int kFurniturePlaceholder = -1;

// None for an id that is not a row's, 0 included.
FurnitureRow FindFurniture(int furniture_id);
inline FurnitureType TypeOf(FurnitureRow row) { return FurnitureType{row.FurnitureType()}; }
inline bool IsSpecial(FurnitureRow row) { return row.SpecialType() == 1; }

constexpr bool SuppliesWater(FurnitureType type) {
  return type >= FurnitureType::WaterMechine && type <= FurnitureType::Water3;
}
constexpr bool SuppliesElectric(FurnitureType type) {
  return type >= FurnitureType::ElectricMechine && type <= FurnitureType::Electric3;
}

// A room's saved record, or its first furniture if it has none.
std::string FurnitureListOf(int room_id);
// The rows that a record names. Entries that name none are left out.
std::vector<FurnitureRow> FurnitureRowsOf(std::string_view list);
// Whether an entry is neither a row's id nor the placeholder.
bool HasUnknownFurniture(std::string_view list);

// A saved record with as many entries as the room's first furniture is taken as it is. Any other
// gets the room's types, in the room's order, each at the saved level if there is one.
std::string AlignFurnitureList(std::string_view saved, std::string_view configured);

// Sums of levels: as they are, and as far as a prosperity level lets them rise.
struct FurnitureLevels {
  int now = 0;
  int reachable = 0;
};
FurnitureLevels CountFurnitureLevels(std::string_view list, int prosperity_level);
// Whole per cent, from 0 to 100.
float FurnishingProgress(FurnitureLevels levels);

}  // namespace doorstep
