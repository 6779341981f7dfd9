#pragma once

#include <string>

#include "characters/rich_man/rich_man_ride.h"

namespace doorstep {

// Where the rich man's car has got to.
enum class RichManCarStateType { None, Come, Wait, Leave };

// The car that brings the rich man to a district and takes him away. Its route is in its clips:
// "1" drives to the kerb (he gets out at its event "xc"), "2" idles there, "3" drives off.
class RichManCar final : public RichManRide {
 public:
  static constexpr std::string_view kTemplate = "RichManCar";

  RichManCar();

  // Drives up; `reached` runs once it has stopped.
  void RichManCarCome(Action reached) { Come(std::move(reached)); }
  void RichManCarWait() { Wait(); }
  void RichManCarLeave() { Leave(); }

 private:
  void OnCreate() override;
  void OnArrived() override { Reached(); }
  void OnEvent(const std::string& name);
};

}  // namespace doorstep
