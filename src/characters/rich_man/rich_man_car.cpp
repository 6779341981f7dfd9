/*
 * Gives the shared ride the car's clips and horn, and lets him out at an event within a clip.
 */
#include "characters/rich_man/rich_man_car.h"

namespace doorstep {

REGISTER_COMPONENT(RichManCar);

RichManCar::RichManCar()
    : RichManRide(
          "Car", {.arrive = "1", .wait = "2", .leave = "3", .horn = "NPCs/NPC_richman_car_horn"}) {}

void RichManCar::OnCreate() {
  RichManRide::OnCreate();
  skeleton_->on_event.Add(this, &RichManCar::OnEvent);
}

void RichManCar::OnEvent(const std::string& name) {
  // Other events are ignored.
  if (name == "xc") StepOut();
}

}  // namespace doorstep
