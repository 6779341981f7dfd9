/*
 * Plans routes over stairs by walking the list of floors, whose index is the floor's number. Each
 * staircase gives up to two waypoints, one at each end, and the jump is marked on the one where
 * the character comes off. A tenant's room decides which list is used, so rooms with stairs of
 * their own share the same planners.
 */
#include "characters/floors/stair_floor.h"

#include "characters/tenant/renter_state_data.h"

namespace doorstep {

Vec2 StairFloor::GetFirstFloorEntryPos(int room_id) const {
  return FloorsOfRoom(room_id).at(0)->to_next_floor_transfer_point->Position();
}

const StairFloor::Floors& StairFloor::GetCurrentBuildingFloors(RoleStateData& role) const {
  const auto* renter = dynamic_cast<const RenterStateData*>(&role);
  return renter ? FloorsOfRoom(renter->RoomID()) : building_floors_;
}

RunToNode StairFloor::StairNode(const FloorInfo& floor, Ref<Object> point, bool jump) const {
  return {.target_pos = point->Position(),
          .need_transfer = jump,
          .set_floor_layer = auto_set_layer_,
          .floor_num = floor.cur_floor_layer};
}

Route StairFloor::GoUpOrSameFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) {
  const Floors& floors = GetCurrentBuildingFloors(role);
  const int count = static_cast<int>(floors.size());
  const int from = FloorNumber(role.CurFloor());
  const int to = FloorNumber(floor);
  // Going up, the target floor decides whether stairs are skipped; the loop then starts at that
  // floor and adds no stair points.
  const bool direct = to < count && floors.at(to)->can_direct_arrive;

  Route route;
  for (int i = direct ? to : from; i <= to && i < count; ++i) {
    const FloorInfo& info = *floors[i];
    if (!direct && i > from && info.floor_enter_transfer_point) {
      // From 0 to 2 the points are ToNext of 0, Enter of 1, ToNext of 1, Enter of 2, then the
      // target. With jumpInFloor on and jumpToG off, Enter of 1 is walked to and Enter of 2 is
      // jumped to.
      route.push_back(StairNode(info, info.floor_enter_transfer_point, Jumps(i - 1)));
    }
    if (i < to) {
      route.push_back(StairNode(info, info.to_next_floor_transfer_point));
    } else {
      AddRoomEntry(route, role, floor);
      route.push_back(OnFloor(target_pos, direct ? *info.cur_floor_layer : floor));
    }
  }
  return route;
}

Route StairFloor::GoDownFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) {
  const Floors& floors = GetCurrentBuildingFloors(role);
  const int count = static_cast<int>(floors.size());
  const int from = FloorNumber(role.CurFloor());
  const int to = FloorNumber(floor);

  Route route;
  AddRoomExit(route, role);
  // Going down, it is the floor being left that decides.
  if (from < count && floors.at(from)->can_direct_arrive) {
    route.push_back(OnFloor(target_pos, floor));
    return route;
  }
  for (int i = std::min(from, count - 1); i >= to; --i) {
    const FloorInfo& info = *floors.at(i);
    if (i < from && info.to_next_floor_transfer_point) {
      // Jumps takes the lower floor's number in both directions, so a staircase is jumped both
      // ways or not at all.
      route.push_back(StairNode(info, info.to_next_floor_transfer_point, Jumps(i)));
    }
    if (i == to) {
      AddRoomEntry(route, role, floor);
      route.push_back(OnFloor(target_pos, info.cur_floor_layer));
    } else if (info.floor_enter_transfer_point) {
      route.push_back(StairNode(info, info.floor_enter_transfer_point));
    }
  }
  return route;
}

const StairFloor::Floors& VillaStairFloor::FloorsOfRoom(int room_id) const {
  for (const Ref<VillaRenterFloorInfo>& stairs : renter_room_floor_info_list_) {
    if (stairs->room_id == room_id) return stairs->floors;
  }
  // A room without stairs of its own uses the building's shared floors.
  return StairFloor::FloorsOfRoom(room_id);
}

REGISTER_COMPONENT(FloorInfo);
REGISTER_COMPONENT(StairFloor);
REGISTER_COMPONENT(VillaRenterFloorInfo);
REGISTER_COMPONENT(VillaStairFloor);

}  // namespace doorstep
