#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/enums.h"

namespace doorstep {

enum class eProsperityCondition {
  RoomCount = 1,
  AverageRoomCompletion,
  OpenZone,
  PetPositiveComment
};

enum class ProsperityLevelUnlockType {
  NewRenter,
  NewFacility,
  NewPublicService,
  UpgradeFacility,
  UpgradePublicService,
  NewRoomFurniture,
  NewTreeHole,
  NewMission,
  NewBuildingSystemFurniture,
  NewScene,
  NewZone,
  NewSystem,
  NewLandlord,
  NewScheme,
  NewRoom,
};

// What it takes to reach a level.
struct ProsperityLevelCondition {
  int belong_scene_id = 0;  // Only for a district's first level.
  int belong_zone_id = 0;
  int zone_room_count = 0;
  int average_room_completion = 0;  // Per cent.
  int pet_positive_comment = 0;
};

// A prosperity level, and all that the tables say it unlocks. The lists hold row ids.
struct ProsperityLevelInfo {
  int prosperity_level = 0;
  ProsperityLevelCondition condition;
  std::vector<int> new_renter_list;
  std::vector<int> new_facility_list;
  std::vector<int> new_public_service_list;
  std::vector<int> upgrade_facility_list;
  std::vector<int> upgrade_public_service_list;
  bool new_room_furniture = false;
  // By a room's FurnitureList: how many more furniture levels such a room may reach.
  std::map<std::string, int, std::less<>> furniture_total_level_limit;
  int new_mission_zone_id = 0;  // Only for a zone's first level.
  std::vector<int> new_tree_hole_list;
  std::vector<int> new_pet_list;
  std::vector<ESystemType> new_system_type_list;
  // The zone that may now be opened, and the district that may now be bought.
  int new_zone_id = -1;
  int new_scene_id = -1;
  bool new_building_system_furniture = false;
  int new_landlord_id = -1;
  bool new_scheme = false;
  bool new_room = false;
};

using ProsperityLevels = std::map<int, ProsperityLevelInfo>;

// Reads every level's record out of the tables.
ProsperityLevels BuildProsperityLevelMap();

}  // namespace doorstep
