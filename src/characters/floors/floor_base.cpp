/*
 * Turns a wanted floor and position into waypoints, straight along the street or through the
 * character's building. FloorManager makes that choice, FloorBase then splits trips into down and
 * the rest, and the building's planners use the room helpers to add a tenant's door. An exception
 * while planning is logged and gives no route.
 */
#include "characters/floors/floor_base.h"

#include "characters/tenant/renter_state_data.h"
#include "platform/base/log.h"
#include "rooms/room_info.h"

namespace doorstep {

std::optional<Route> FloorBase::GoTargetFloorPos(BuildingLayer target_floor, RoleStateData& role,
                                                 Vec2 target_pos) {
  // A character without a floor yet counts as standing on the street, so that the comparison below
  // has a real floor to start from.
  if (role.CurFloor() == BuildingLayer::Default) role.OnlySetRoomLayer(BuildingLayer::Floor0);
  try {
    return target_floor < role.CurFloor() ? GoDownFloorPos(target_floor, role, target_pos)
                                          : GoUpOrSameFloorPos(target_floor, role, target_pos);
  } catch (const std::exception& error) {
    LogError("[FloorBase]exception:{}", error.what());
    return std::nullopt;
  }
}

void FloorBase::AddRoomEntry(Route& route, RoleStateData& role, BuildingLayer floor) {
  const auto* renter = dynamic_cast<const RenterStateData*>(&role);
  // Only floors are compared, so for a tenant who is outside, a target anywhere on the room's
  // floor leads through the room's door.
  if (renter && !renter->RenterInRoom() && floor == renter->OwnRoom()->RoomLayer()) {
    route.push_back(GetRoomEntryNode(*renter, true));
  }
}

void FloorBase::AddRoomExit(Route& route, RoleStateData& role) {
  const auto* renter = dynamic_cast<const RenterStateData*>(&role);
  if (renter && renter->RenterInRoom() && role.CurFloor() == renter->OwnRoom()->RoomLayer()) {
    route.push_back(GetRoomEntryNode(*renter, false));
  }
}

RunToNode FloorBase::GetRoomEntryNode(const RenterStateData& renter, bool enter_room) {
  const RoomInfo& room = *renter.OwnRoom();
  RunToNode door = OnFloor(room.RoomEntry()->Position(), room.RoomLayer());
  door.room_state = enter_room ? RoomState::kEntered : RoomState::kLeft;
  return door;
}

std::optional<Route> FloorManager::GoTargetFloorPos(BuildingLayer target_floor, RoleStateData& role,
                                                    Vec2 target_pos, bool set_layer) {
  using enum BuildingLayer;
  if (target_floor != Floor0 || role.CurFloor() != Floor0) {
    if (const Ref<FloorBase> building = role.OwnBuildingFloor()) {
      return building->GoTargetFloorPos(target_floor, role, target_pos);
    }
  }
  // A character without a building ends up here too, and is then routed on Floor0 whatever floor
  // was asked for.
  return Route{{.target_pos = target_pos, .set_floor_layer = set_layer, .floor_num = Floor0}};
}

}  // namespace doorstep
