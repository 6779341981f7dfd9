#pragma once

#include "platform/base/signal.h"

namespace doorstep {

class FacilityBuild;

// What the day cost: the staff's wages and the service points' upkeep. `charged` is false in a
// district with neither.
struct DailyCosts {
  float coins = 0;
  bool charged = false;
};

// Pays the day's wages and upkeep, unless the player is idle, and then tells of it.
void PayDailyCosts();
// Charges the district the sum of one cost of every shop that stands, as wages, and answers it.
float ChargeEveryShop(float (FacilityBuild::*cost)() const);
// Lasts for the run, so that whoever shows the costs listens once, with an owner of its own.
Signal<const DailyCosts&>& DailyCostsPaid();

}  // namespace doorstep
