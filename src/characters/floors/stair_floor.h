#pragma once

#include <vector>

#include "characters/floors/floor_base.h"
#include "platform/scene/parts.h"

namespace doorstep {

// One floor of a building with stairs. A staircase joins the child "ToNext" of one floor to the
// child "Enter" of the floor above. Attributes: floor, and direct for one that needs no stairs.
class FloorInfo : public Component {
 public:
  Value<BuildingLayer> cur_floor_layer{this, "floor", BuildingLayer::Floor0};
  OptionalChild<Object> floor_enter_transfer_point{this, "Enter"};
  OptionalChild<Object> to_next_floor_transfer_point{this, "ToNext"};
  Value<bool> can_direct_arrive{this, "direct"};
};

// Routes by stairs. Its children are the floors, from the street up. Attributes: jumpInFloor (a
// staircase is jumped, not walked), jumpToG (so is the lowest) and autoSetLayer.
class StairFloor : public FloorBase {
 public:
  Vec2 GetFirstFloorEntryPos(int room_id) const override;

 protected:
  using Floors = std::vector<Ref<FloorInfo>>;

  virtual const Floors& FloorsOfRoom(int /*room_id*/) const { return building_floors_; }

 private:
  Route GoUpOrSameFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) override;
  Route GoDownFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) override;
  const Floors& GetCurrentBuildingFloors(RoleStateData& role) const;
  RunToNode StairNode(const FloorInfo& floor, Ref<Object> point, bool jump = false) const;
  // Whether the staircase above this floor is jumped.
  bool Jumps(int lower_floor) const { return jump_in_floor_ && (lower_floor > 0 || jump_to_g_); }

  Children<FloorInfo> building_floors_{this, "."};
  Value<bool> jump_in_floor_{this, "jumpInFloor", true};
  Value<bool> jump_to_g_{this, "jumpToG"};
  Value<bool> auto_set_layer_{this, "autoSetLayer", true};
};

// The staircase of one room of a villa; its children are the floors.
class VillaRenterFloorInfo : public Component {
 public:
  Value<int> room_id{this, "room"};
  Children<FloorInfo> floors{this, "."};
};

// A building some of whose rooms have stairs of their own, which are among its children.
class VillaStairFloor : public StairFloor {
 private:
  const Floors& FloorsOfRoom(int room_id) const override;

  Children<VillaRenterFloorInfo> renter_room_floor_info_list_{this, "."};
};

}  // namespace doorstep
