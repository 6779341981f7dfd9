/*
 * Sets up one block's rooms and answers which of them is to be built next. Init fills
 * include_room_id_ in the order in which the buildings are found, and the other two methods walk
 * that list, so its order is the building order. They ask RoomManager for the state of each room,
 * which is why Init registers the buildings before it refreshes the sign.
 */
#include "rooms/building_unit.h"

#include <algorithm>

#include "characters/floors/floor_base.h"
#include "platform/base/fault.h"
#include "rooms/district_state.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "tables/room.h"

namespace doorstep {

void BuildingUnit::Init(RoomManager& registry) {
  building_floor_ = GetObject().GetInChildren<FloorBase>();
  std::vector<Ref<RoomInfo>> rooms;
  for (const Ref<Upgradable>& building : GetObject().GetAllInChildren<Upgradable>()) {
    const int id = building->RoomID();
    building->SetNextToBuild(false);
    building->SetOwnerBuildingUnit(this);
    registry.Register(building);
    // Buildings without a row in the room table stay registered but take no part in the sequence.
    // An id already listed is skipped, so its tenants are not counted twice.
    if (!RoomReps().GetByPK(id) || std::ranges::count(include_room_id_, id) > 0) continue;
    include_room_id_.push_back(id);
    if (const Ref<RoomInfo> room = building.As<RoomInfo>()) rooms.push_back(room);
  }

  // A second pass, so that the whole block is registered before the first tenant is spawned.
  for (const Ref<RoomInfo>& room : rooms) {
    const RoomRow row = RoomReps().GetByPK(room->RoomID());
    room->max_renter_num = row.RenterLimit();
    room->belong_zone_id = row.Zone();
    const Ref<RenterManager> roster = RenterManager::Instance();
    roster->renter_max_count += row.RenterLimit();
    Guarded("[exception][Room init]",
            [&] { roster->SpawnOneRenterForRoom(row.Id(), row.RenterLimit()); });
  }
  RefreshNextBuildRoom();
}

void BuildingUnit::RefreshNextBuildRoom() const {
  const Ref<RoomManager> registry = RoomManager::Instance();
  bool found = false;
  for (const int id : include_room_id_) {
    const bool next = !found && !registry->GetRoomIsOpened(id);
    // Written for each room, not just the chosen one, so that the old sign is cleared. With the
    // first of three rooms open, the values are false, true, false.
    registry->GetRoomByID<Upgradable>(id)->SetNextToBuild(next);
    found |= next;
  }
}

bool BuildingUnit::HasCanBuildRoom() const {
  for (const int id : include_room_id_) {
    const int64_t remaining = RoomManager::Instance()->GetRoomUpdateRemainTime(id);
    // A room still being built blocks the whole block.
    if (remaining > 0) return false;
    const RoomRow room = RoomReps().GetByPK(id);
    if (remaining == 0 || room.Zone() > OpenedZoneID()) continue;
    // The first room that gets this far decides alone; a cheaper one after it is not considered.
    return room.NeedProsperityLv() <= CurrentProsperityLevel() &&
           CanAffordBuilding(room.OpenMoney(), room.OpenElectric(), room.OpenWater());
  }
  return false;
}

REGISTER_COMPONENT(BuildingUnit);

}  // namespace doorstep
