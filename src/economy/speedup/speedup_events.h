// What the speed-up tells those who show it. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::SpeedUpEvents {

// The player has bought a full gauge, with a video or diamonds: the HUD fills it and saves it.
Signal<>& GaugeBought();

}  // namespace doorstep::SpeedUpEvents
