/*
 * Gives the shared ride the boat's clips and horn, and its own order of arrival.
 */
#include "characters/rich_man/rich_man_boat.h"

namespace doorstep {

REGISTER_COMPONENT(RichManBoat);

RichManBoat::RichManBoat()
    : RichManRide(
          "Boat",
          {.arrive = "rc", .wait = "xh", .leave = "tc", .horn = "NPCs/NPC_richman_boat_horn"}) {}

void RichManBoat::OnArrived() {
  // The callback makes him, so it must run before he steps out.
  Reached();
  StepOut();
}

}  // namespace doorstep
