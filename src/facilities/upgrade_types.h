#pragma once

namespace doorstep {

// What a piece of a shop improves. Activity is the festive piece, and Stage the shop itself.
enum class FacilityUpgradeType {
  Income = 1,
  QueueCount,
  Efficent,
  Efficent2,
  Activity,
  Stage = 999
};

// What a piece of an amenity improves.
enum class PublicServiceUpgradeType { InteractivePos = 1, QueueCount, Efficent };

}  // namespace doorstep
