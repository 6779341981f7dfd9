#pragma once

#include "characters/rich_man/rich_man_ride.h"

namespace doorstep {

// The yacht that brings the rich man to the bay and takes him away. Its route is in its clips:
// "rc" sails up to the quay, "xh" rocks there while he visits, "tc" sails off. Unlike the car he
// steps ashore only once it has tied up, when "rc" ends.
class RichManBoat final : public RichManRide {
 public:
  static constexpr std::string_view kTemplate = "RichManBoat";

  RichManBoat();

  // Sails up; `reached` runs once it has tied up, and he is made then.
  void RichManBoatCome(Action reached) { Come(std::move(reached)); }
  void RichManBoatWait() { Wait(); }
  void RichManBoatLeave() { Leave(); }

 private:
  void OnArrived() override;
};

}  // namespace doorstep
