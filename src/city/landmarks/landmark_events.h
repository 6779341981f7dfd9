// What the landmarks tell those who show them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::LandmarkEvents {

// The player has been granted a landmark; it hears the landmark's id.
Signal<int>& Granted();

}  // namespace doorstep::LandmarkEvents
