#pragma once

namespace doorstep {

// Why a tenant was let down by a shop or an amenity.
enum class FacilityUnSatisfyTalkingType {
  UnBuilt,
  Closed,
  QueueFull,
  PowerCut,
  NoEmployeeState,
  NotEnoughStock,
  NotEnoughStaff,
};

}  // namespace doorstep
