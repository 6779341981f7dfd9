#pragma once

#include <vector>

#include "platform/scene/parts.h"

namespace doorstep {

class FloorBase;
class RoomManager;

// One block of flats. Its rooms are the objects under it, and are built one by one in that order.
class BuildingUnit : public Component {
 public:
  // Registers its rooms and brings back their tenants.
  void Init(RoomManager& registry);

  const std::vector<int>& IncludeRoomID() const { return include_room_id_; }
  // Its floors, stairs and lifts.
  Ref<FloorBase> BuildingFloor() const { return building_floor_; }

  // Puts the sign on the first room that is not finished.
  void RefreshNextBuildRoom() const;
  // Whether the player could start on that room now.
  bool HasCanBuildRoom() const;

 private:
  Ref<FloorBase> building_floor_;
  std::vector<int> include_room_id_;
};

}  // namespace doorstep
