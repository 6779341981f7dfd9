/*
 * Turns furniture records into table rows and back, and measures how far a room is furnished. Most
 * functions go through FurnitureRowsOf(), which drops entries without a row, so they work on real
 * pieces only. Level sums from CountFurnitureLevels() feed FurnishingProgress().
 */
#include "rooms/furniture/furniture_list.h"

#include <algorithm>
#include <cmath>

#include "platform/base/strings.h"
#include "save/scene/rooms.h"
#include "tables/room.h"

namespace doorstep {

FurnitureRow FindFurniture(int furniture_id) {
  // Zero and negative ids, the placeholder among them, never reach the table.
  return furniture_id > 0 ? FurnitureReps().GetByPK(furniture_id) : FurnitureRow();
}

std::string FurnitureListOf(int room_id) {
  const std::string saved = CommonSceneData::GetRoomFurnitureInfo(room_id);
  // A saved "null" is not empty, so a room saved without pieces does not get its first furniture
  // back.
  return saved.empty() ? RoomReps().GetByPK(room_id).FurnitureList() : saved;
}

std::vector<FurnitureRow> FurnitureRowsOf(std::string_view list) {
  std::vector<FurnitureRow> rows;
  for (const int id : SplitValidInts(list, '|')) {
    if (const FurnitureRow row = FindFurniture(id)) rows.push_back(row);
  }
  return rows;
}

bool HasUnknownFurniture(std::string_view list) {
  return list != "null" && std::ranges::any_of(Split(list, '|'), [](const std::string& entry) {
           // Text that is no number becomes 0, which has no row and so counts as unknown.
           const int id = TryParseInt(entry).value_or(0);
           return id != kFurniturePlaceholder && !FindFurniture(id);
         });
}

std::string AlignFurnitureList(std::string_view saved, std::string_view configured) {
  if (std::ranges::count(saved, '|') == std::ranges::count(configured, '|')) {
    return std::string(saved);
  }
  const std::vector<FurnitureRow> owned = FurnitureRowsOf(saved);
  std::vector<int> ids;
  for (const FurnitureRow first : FurnitureRowsOf(configured)) {
    const auto kept = std::ranges::find(owned, TypeOf(first), TypeOf);
    // If the room lists types A and B and the record holds only a level 3 piece of B, the result
    // is A's first piece and that B. When a type is owned twice, the first entry wins.
    ids.push_back(kept != owned.end() ? kept->Id() : first.Id());
  }
  return ids.empty() ? "null" : Join(ids, '|');
}

FurnitureLevels CountFurnitureLevels(std::string_view list, int prosperity_level) {
  FurnitureLevels levels;
  for (FurnitureRow row : FurnitureRowsOf(list)) {
    // Added before the loop, which moves row up the chain.
    levels.now += row.Level();
    while (row.NextLevel() != 0 && prosperity_level >= row.NeedProsperityLv()) {
      row = FindFurniture(row.NextLevel());
    }
    levels.reachable += row.Level();
  }
  return levels;
}

float FurnishingProgress(FurnitureLevels levels) {
  // Avoids dividing by zero for a room without pieces.
  if (levels.reachable == 0) return 0;
  // Levels 7 of 9 give 77.7, floored to 77.
  const float percent = static_cast<float>(levels.now) * 100 / static_cast<float>(levels.reachable);
  return std::clamp(std::floor(percent), 0.f, 100.f);
}

}  // namespace doorstep
