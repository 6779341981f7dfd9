// What the festival tells the HUD. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::FestivalEvents {

// The HUD's festival flag: shown while a festival runs whose gift is still to be taken.
Signal<bool>& MarkerChanged();

}  // namespace doorstep::FestivalEvents
