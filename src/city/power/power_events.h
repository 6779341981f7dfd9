// What the power plant tells those who show it. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::PowerEvents {

// The plant's flag should show or go: it hears whether to show it, and whether for an outage
// rather than a machine running low.
Signal<bool, bool>& FlagChanged();

}  // namespace doorstep::PowerEvents
