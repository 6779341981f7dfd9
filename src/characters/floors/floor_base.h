#pragma once

#include <optional>

#include "characters/route.h"
#include "platform/scene/component.h"

namespace doorstep {

class RenterStateData;
class RoleStateData;

// Knows the way between the floors of one building. Every building unit has one.
class FloorBase : public Component {
 public:
  // Where someone who is about to go in, or has just come out, stands.
  virtual Vec2 GetFirstFloorEntryPos(int room_id) const = 0;
  // None if the building lacks something that the route needs.
  std::optional<Route> GoTargetFloorPos(BuildingLayer target_floor, RoleStateData& role,
                                        Vec2 target_pos);

 protected:
  virtual Route GoUpOrSameFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) = 0;
  virtual Route GoDownFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) = 0;

  // These add the door of a tenant's own room, if the way leads in or out through it.
  static void AddRoomEntry(Route& route, RoleStateData& role, BuildingLayer floor);
  static void AddRoomExit(Route& route, RoleStateData& role);
  static RunToNode GetRoomEntryNode(const RenterStateData& renter, bool enter_room);
  // A waypoint that puts the character on a floor and in its layer.
  static RunToNode OnFloor(Vec2 position, BuildingLayer floor) {
    return {.target_pos = position, .set_floor_layer = true, .floor_num = floor};
  }
};

// Sends whoever lives in a building through it, unless they only cross the street.
struct FloorManager {
  static std::optional<Route> GoTargetFloorPos(BuildingLayer target_floor, RoleStateData& role,
                                               Vec2 target_pos, bool set_layer);
};

}  // namespace doorstep
