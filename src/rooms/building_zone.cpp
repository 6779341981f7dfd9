/*
 * Gathers the blocks of a zone and keeps the best share of let rooms it has reached. InitZone must
 * run first: the counts and room searches read the lists that each block's Init fills. The best is
 * held as a whole per cent in memory and saved as a fraction.
 */
#include "rooms/building_zone.h"

#include <algorithm>

#include "rooms/district_state.h"
#include "rooms/room_manager.h"
#include "save/values/balances.h"

namespace doorstep {

void BuildingZone::InitZone(RoomManager& registry) {
  for (const Ref<BuildingUnit>& unit : unit_list_) unit->Init(registry);
  // The saved best is loaded before the update, which would otherwise overwrite it with a lower
  // present rate.
  cur_zone_max_occupancy_rate_ = TruncateToInt(GetOccupancyRate() * 100);
  UpdateZoneOccupancyRate();
}

bool BuildingZone::HasRoom(int room_id) const {
  return std::ranges::any_of(unit_list_, [&](const Ref<BuildingUnit>& unit) {
    return std::ranges::count(unit->IncludeRoomID(), room_id) > 0;
  });
}

bool BuildingZone::HasCanBuildRoom() const {
  return std::ranges::any_of(unit_list_, &BuildingUnit::HasCanBuildRoom);
}

BuildingZone::Occupancy BuildingZone::CountOccupancy() const {
  Occupancy occupancy;
  for (const Ref<BuildingUnit>& unit : unit_list_) {
    for (const int id : unit->IncludeRoomID()) {
      const Ref<RoomInfo> room = RoomManager::Instance()->GetRoomByID(id);
      ++occupancy.total;
      // A room that cannot be found still counts in the total, as not rented.
      if (room && !room->RoomIdle()) ++occupancy.rented;
    }
  }
  return occupancy;
}

void BuildingZone::UpdateZoneOccupancyRate() {
  const Occupancy now = CountOccupancy();
  // Only a rise is saved: with a best of 50, 7 rooms of 12 give 58 and save about 0.583. A zone
  // without rooms counts as 0 per cent and returns here, before the division by its total.
  if (now.Percent() <= cur_zone_max_occupancy_rate_) return;
  cur_zone_max_occupancy_rate_ = now.Percent();
  SaveOccupancyRate(static_cast<float>(now.rented) / static_cast<float>(now.total));
}

float BuildingZone::GetOccupancyRate() const {
  return GameDataManager::GetOccupancyRate(CurrentDistrictID(), zone_id_);
}

void BuildingZone::SaveOccupancyRate(float rate) const {
  GameDataManager::SaveOccupancyRate(CurrentDistrictID(), zone_id_, rate);
}

REGISTER_COMPONENT(BuildingZone);

}  // namespace doorstep
