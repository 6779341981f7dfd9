#pragma once

#include <vector>

#include "platform/base/math.h"
#include "tables/enums.h"

namespace doorstep {

// Where characters wait while they are at work or in a lift.
inline constexpr Vec2 kOffMap{1000, 1000};

constexpr int FloorNumber(BuildingLayer floor) { return static_cast<int>(floor); }

enum class RoomState { kUnchanged, kEntered, kLeft };

// One waypoint of a route, and what happens on reaching it.
struct RunToNode {
  Vec2 target_pos{0};
  bool need_transfer = false;  // Jump there instead of walking.
  bool waiting_elevator = false;
  bool set_floor_layer = false;  // The sorting layer follows the floor.
  BuildingLayer floor_num = BuildingLayer::NoValid;
  RoomState room_state = RoomState::kUnchanged;
};

using Route = std::vector<RunToNode>;

}  // namespace doorstep
