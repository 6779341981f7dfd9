#pragma once

#include <vector>

#include "platform/scene/parts.h"
#include "rooms/building_unit.h"

namespace doorstep {

class RoomManager;

// The blocks of one zone, which are its children, and how full they are. Attribute: zone.
class BuildingZone : public Component {
 public:
  void InitZone(RoomManager& registry);

  int ZoneId() const { return zone_id_; }
  const std::vector<Ref<BuildingUnit>>& UnitList() const { return unit_list_; }
  bool HasRoom(int room_id) const;
  bool HasCanBuildRoom() const;

  // Per cent of its rooms that have a tenant: now, and at best.
  int GetZoneRealTimeOccupancyRate() const { return CountOccupancy().Percent(); }
  int CurZoneMaxOccupancyRate() const { return cur_zone_max_occupancy_rate_; }
  void UpdateZoneOccupancyRate();
  // The saved best, from 0 to 1.
  float GetOccupancyRate() const;
  void SaveOccupancyRate(float rate) const;

 private:
  struct Occupancy {
    int rented = 0;
    int total = 0;

    int Percent() const { return total == 0 ? 0 : rented * 100 / total; }
  };

  Occupancy CountOccupancy() const;

  Value<int> zone_id_{this, "zone"};
  Children<BuildingUnit> unit_list_{this, "."};
  int cur_zone_max_occupancy_rate_ = 0;
};

}  // namespace doorstep
