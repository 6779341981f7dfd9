/*
 * Turns a level's record into the lists and percentages that its panels show. The functions share
 * no state: each works from its arguments alone, and the order in which items are pushed is the
 * order of the result.
 */
#include "city/prosperity/prosperity_unlocks.h"

#include <algorithm>
#include <numeric>

namespace doorstep {

std::vector<ProsperityUnlock> NormalUnlocksOf(const ProsperityLevelInfo& info) {
  using enum ProsperityLevelUnlockType;
  std::vector<ProsperityUnlock> items;
  const auto each = [&items](const std::vector<int>& ids, ProsperityLevelUnlockType type) {
    for (int id : ids) items.push_back({id, type});
  };
  each(info.new_renter_list, NewRenter);
  each(info.new_facility_list, NewFacility);
  each(info.new_public_service_list, NewPublicService);
  each(info.upgrade_facility_list, UpgradeFacility);
  each(info.upgrade_public_service_list, UpgradePublicService);
  // Unlocks without a row of their own carry the zone of the level's condition as their id, or -1
  // where not even a zone is needed.
  const int zone = info.condition.belong_zone_id;
  if (info.new_room_furniture) items.push_back({zone, NewRoomFurniture});
  if (info.new_mission_zone_id > 0) items.push_back({zone, NewMission});
  // However many entries the list has, it makes a single item.
  if (!info.new_tree_hole_list.empty()) items.push_back({-1, NewTreeHole});
  if (info.new_building_system_furniture) items.push_back({-1, NewBuildingSystemFurniture});
  if (info.new_scheme) items.push_back({-1, NewScheme});
  if (info.new_room) items.push_back({zone, NewRoom});
  return items;
}

std::vector<ProsperityUnlock> SpecialUnlocksOf(const ProsperityLevelInfo& info) {
  using enum ProsperityLevelUnlockType;
  std::vector<ProsperityUnlock> items;
  if (info.new_scene_id > 0) items.push_back({info.new_scene_id, NewScene});
  if (info.new_zone_id > 0) items.push_back({info.new_zone_id, NewZone});
  for (ESystemType system : info.new_system_type_list) {
    items.push_back({static_cast<int>(system), NewSystem});
  }
  if (info.new_landlord_id > 0) items.push_back({info.new_landlord_id, NewLandlord});
  return items;
}

// At level 3 of 10 the pages are 1, 2, 3, 4. At 10 of 10 the clamp holds them to 1 to 10, and -1
// follows.
std::vector<int> ProsperityPageLevels(int current_level, int level_count) {
  std::vector<int> levels(std::clamp(current_level + 1, 0, level_count));
  std::iota(levels.begin(), levels.end(), 1);
  if (current_level == level_count) levels.push_back(-1);
  return levels;
}

int ProsperityPageProgress(const std::vector<int>& condition_percents) {
  if (condition_percents.empty()) return 0;
  int sum = 0;
  // Each is held before the sum, so that one overshoot cannot make up for another's lack: 150 and
  // 50 give 75, not 100.
  for (int percent : condition_percents) sum += std::clamp(percent, 0, 100);
  return sum / static_cast<int>(condition_percents.size());
}

int ProsperityConditionPercent(int value, int target) {
  // Widened before the product to avoid overflow; 7 of 5 gives 140.
  return target == 0 ? 0 : static_cast<int>(int64_t{value} * 100 / target);
}

}  // namespace doorstep
