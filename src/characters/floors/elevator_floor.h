#pragma once

#include "characters/floors/elevator_info.h"
#include "characters/floors/floor_base.h"

namespace doorstep {

// Routes by lift. Its children are "Lobby", where the street meets the first floor, and the lift's
// doors from that floor up. A route ends at a door; the rest is worked out after the ride.
class ElevatorFloor : public FloorBase {
 public:
  Vec2 GetFirstFloorEntryPos(int) const override { return floor1_switch_trans_->Position(); }

 private:
  Route GoUpOrSameFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) override;
  Route GoDownFloorPos(BuildingLayer floor, RoleStateData& role, Vec2 target_pos) override;
  Ref<ElevatorInfo> DoorOn(BuildingLayer floor) const;

  Child<Object> floor1_switch_trans_{this, "Lobby"};
  Children<ElevatorInfo> elevator_list_{this, "."};
};

}  // namespace doorstep
