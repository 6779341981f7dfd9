#pragma once

#include "platform/base/signal.h"

namespace doorstep {

// What the day cost: the staff's wages and the service points' upkeep. `charged` is false in a
// district with neither.
struct DailyCosts {
  float coins = 0;
  bool charged = false;
};

// Pays the day's wages and upkeep, unless the player is idle, and then tells of it.
void PayDailyCosts();
// Lasts for the run, so that whoever shows the costs listens once, with an owner of its own.
Signal<const DailyCosts&>& DailyCostsPaid();

}  // namespace doorstep
