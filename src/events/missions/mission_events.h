// What the missions tell those who show them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::MissionEvents {

// Whether a mission is done and waits to be claimed.
Signal<bool>& CompleteChanged();

}  // namespace doorstep::MissionEvents
