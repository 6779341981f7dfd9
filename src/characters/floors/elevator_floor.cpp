/*
 * Plans the walk to a lift's door, or straight to the target when no ride is needed. Both planners
 * run before the character moves, so CurFloor() stays the starting floor throughout. For a ride,
 * the two doors, the wanted floor and the target are stored on the character, and the route stops
 * at the wait point.
 */
#include "characters/floors/elevator_floor.h"

#include "characters/role_state_data.h"

namespace doorstep {
namespace {

using enum BuildingLayer;

RunToNode WaitAt(const ElevatorInfo& door) {
  return {.target_pos = door.EnterWaitPoint(),
          .waiting_elevator = true,
          .set_floor_layer = true,
          .floor_num = door.CurFloorLayer()};
}

}  // namespace

Ref<ElevatorInfo> ElevatorFloor::DoorOn(BuildingLayer floor) const {
  // The first door in the list is Floor1's, so Floor3 takes index 2.
  return elevator_list_.at(FloorNumber(floor) - 1);
}

Route ElevatorFloor::GoUpOrSameFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) {
  Route route;
  if (floor == Floor0) return {OnFloor(target_pos, floor)};
  if (role.CurFloor() == Floor0) route.push_back(OnFloor(floor1_switch_trans_->Position(), Floor1));
  if (floor == Floor1 || floor == role.CurFloor()) {
    AddRoomEntry(route, role, floor);
    route.push_back(OnFloor(target_pos, floor));
  } else {
    // Someone from the street is sent through the lobby first, so they board at Floor1's door
    // though CurFloor() is still Floor0.
    const Ref<ElevatorInfo> door = DoorOn(std::max(role.CurFloor(), Floor1));
    role.SetWaitingElevatorInfo(door, DoorOn(floor), floor, target_pos);
    route.push_back(WaitAt(*door));
  }
  return route;
}

Route ElevatorFloor::GoDownFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) {
  Route route;
  AddRoomExit(route, role);
  if (role.CurFloor() == Floor1) {
    route.push_back(OnFloor(floor1_switch_trans_->Position(), Floor0));
    route.push_back(OnFloor(target_pos, Floor0));
  } else if (FloorNumber(role.CurFloor()) <= std::ssize(elevator_list_)) {
    const Ref<ElevatorInfo> door = DoorOn(role.CurFloor());
    role.SetWaitingElevatorInfo(door, DoorOn(Floor1), floor, target_pos);
    route.push_back(WaitAt(*door));
  }
  return route;
}

REGISTER_COMPONENT(ElevatorFloor);

}  // namespace doorstep
