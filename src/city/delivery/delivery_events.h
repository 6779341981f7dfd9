// What the delivery centres tell those who show them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::DeliveryEvents {

// Some centre is short of stock for an order, or no longer: whether to show the HUD's flag.
Signal<bool>& GoodsFlagChanged();

}  // namespace doorstep::DeliveryEvents
