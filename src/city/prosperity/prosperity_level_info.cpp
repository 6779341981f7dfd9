/*
 * Builds the record of every level from the tables. Describe makes a level's own record by
 * comparing its row with its neighbours, and the builder then adds what other tables unlock, each
 * row finding its level by NeedProsperityLv. The level records must all exist before the other
 * tables are read, because At only looks levels up and never creates one.
 */
#include "city/prosperity/prosperity_level_info.h"

#include <algorithm>
#include <set>

#include "core/lc_helper.h"
#include "platform/base/strings.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_room.h"
#include "tables/building_system_scheme.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/furniture.h"
#include "tables/profession.h"
#include "tables/prosperity_level.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "tables/room.h"
#include "tables/tree_hole.h"

namespace doorstep {
namespace {

using IdList = std::vector<int> ProsperityLevelInfo::*;

// Every level of a piece, from its first.
template <class Row>
std::vector<Row> Chain(PoRepository<Row> table, int id) {
  std::vector<Row> links;
  // Follows NextLevel until it gives 0 or less or names no row; links 11, 12, 13 and then 0 give
  // three rows. The links must not form a loop.
  for (; id > 0; id = links.back().NextLevel()) {
    const Row link = table.GetByPK(id);
    if (!link) break;
    links.push_back(link);
  }
  return links;
}

ProsperityLevelInfo Describe(int index) {
  const auto rows = ProsperityLevelReps();
  const ProsperityLevelRow row = rows.Item(index);
  ProsperityLevelInfo info;
  info.prosperity_level = row.Id();
  info.condition = {.belong_zone_id = row.ConditionLockZoneID(),
                    .zone_room_count = row.ConditionLockRoomCount(),
                    .average_room_completion = row.ConditionAverageCompletion(),
                    .pet_positive_comment = row.ConditionPetPositiveComment()};
  for (ESystemType system : row.ContentNewSystemTypeList()) {
    info.new_system_type_list.push_back(system);
  }
  // A zone or district is offered one level before the rows that belong to it: if zones run 1, 1,
  // 2 in one district, the second row gets new_zone_id 2 and the third gets new_mission_zone_id 2.
  // When the district changes too, only new_scene_id is set.
  if (index + 1 < rows.Count()) {
    const ProsperityLevelRow next = rows.Item(index + 1);
    if (next.BelongBigScene() != row.BelongBigScene()) {
      info.new_scene_id = next.BelongBigScene();
    } else if (next.ConditionLockZoneID() != row.ConditionLockZoneID()) {
      info.new_zone_id = next.ConditionLockZoneID();
    }
  }
  // The first two rows are not compared with a predecessor, so they keep 0 in both fields.
  if (index >= 2) {
    const ProsperityLevelRow previous = rows.Item(index - 1);
    if (previous.ConditionLockZoneID() != row.ConditionLockZoneID()) {
      info.new_mission_zone_id = row.ConditionLockZoneID();
    }
    if (previous.BelongBigScene() != row.BelongBigScene()) {
      info.condition.belong_scene_id = row.BelongBigScene();
    }
  }
  return info;
}

class MapBuilder {
 public:
  ProsperityLevels Build() && {
    for (int i = 0; i < ProsperityLevelReps().Count(); ++i) {
      ProsperityLevelInfo info = Describe(i);
      // If two rows share an id, the first one stays.
      levels_.try_emplace(info.prosperity_level, std::move(info));
    }
    for (ProfessionRow career : ProfessionReps()) {
      AtLeastFirst(career.NeedProsperityLv()).new_renter_list.push_back(career.Id());
    }
    AddShopsAndAmenities();
    for (TreeHoleRow trouble : TreeHoleReps()) {
      At(trouble.NeedProsperityLv()).new_tree_hole_list.push_back(trouble.Id());
    }
    AddRooms();
    AddDecoration();
    return std::move(levels_);
  }

 private:
  // What names no level goes to a record that is thrown away.
  ProsperityLevelInfo& At(int level) {
    const auto found = levels_.find(level);
    return found != levels_.end() ? found->second : nowhere_;
  }
  // A need of 0 or less counts as level 1, so what is there from the start is listed too.
  ProsperityLevelInfo& AtLeastFirst(int level) { return At(std::max(level, 1)); }

  template <class Row, class PieceRow>
  void AddBuilding(Row building, PoRepository<PieceRow> pieces, IdList built, IdList upgraded) {
    (AtLeastFirst(building.NeedProsperityLv()).*built).push_back(building.Id());
    // A set, so a building is listed once for each level however many pieces improve there: needs
    // of 3, 3 and 5 list it under 3 and 5.
    std::set<int> upgrade_levels;
    for (int first : building.FurnitureList()) {
      for (PieceRow link : Chain(pieces, first)) upgrade_levels.insert(link.NeedProsperityLv());
    }
    for (int level : upgrade_levels) (At(level).*upgraded).push_back(building.Id());
  }

  void AddShopsAndAmenities() {
    for (FacilityRow shop : FacilityReps()) {
      if (static_cast<int>(shop.MinSlotTyps()) < 1) continue;  // Reached only by an upgrade.
      AddBuilding(shop, FacilityFurnitureReps(), &ProsperityLevelInfo::new_facility_list,
                  &ProsperityLevelInfo::upgrade_facility_list);
    }
    for (PublicServiceRow amenity : PublicServiceReps()) {
      AddBuilding(amenity, PublicServiceFurnitureReps(),
                  &ProsperityLevelInfo::new_public_service_list,
                  &ProsperityLevelInfo::upgrade_public_service_list);
    }
  }

  void AddRooms() {
    std::set<std::string> seen;
    for (RoomRow room : RoomReps()) {
      At(room.NeedProsperityLv()).new_room = true;
      const std::string set = room.FurnitureList();
      // Rooms with the same FurnitureList share one counter, so only the first is counted;
      // new_room is set above for each of them.
      if (!seen.insert(set).second) continue;
      for (int first : SplitValidInts(set, '|')) {
        for (FurnitureRow link : Chain(FurnitureReps(), first)) {
          if (link.Level() < 1) continue;
          // The total counts a piece level with need 0 under level 1, while the flag below goes
          // through At and is not moved there.
          ++AtLeastFirst(link.NeedProsperityLv()).furniture_total_level_limit[set];
          At(link.NeedProsperityLv()).new_room_furniture = true;
        }
      }
    }
  }

  void AddDecoration() {
    for (BuildingSystemFurnitureRow piece : BuildingSystemFurnitureReps()) {
      if (LC_Helper::CheckFurnitureIsFriendClassType(piece)) continue;
      At(piece.NeedProsperityLv()).new_building_system_furniture = true;
    }
    for (BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
      // The record holds one id, so of several rooms with the same need the last in the table
      // stays.
      At(room.NeedProsperityLv()).new_landlord_id = room.Id();
    }
    for (BuildingSystemSchemeRow scheme : BuildingSystemSchemeReps()) {
      At(scheme.NeedProsperityLv()).new_scheme = true;
    }
  }

  ProsperityLevels levels_;
  ProsperityLevelInfo nowhere_;
};

}  // namespace

ProsperityLevels BuildProsperityLevelMap() { return MapBuilder().Build(); }

}  // namespace doorstep
