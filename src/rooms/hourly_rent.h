#pragma once

#include "platform/base/signal.h"

namespace doorstep {

// What the hour brought in: the tenants' rent, and the bonus that their contentment adds to it.
struct HourlyRent {
  float rent = 0;
  float bonus = 0;
};

// Pays the district's hourly rent into the wallet, unless the player is idle, and then tells of it.
void PayHourlyRent();
// Lasts for the run, so that whoever shows the rent listens once, with an owner of its own.
Signal<const HourlyRent&>& RentPaid();

}  // namespace doorstep
