// What the prosperity level tells those who show it. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::ProsperityEvents {

// The level or its progress may have moved; it hears whether the level rose.
Signal<bool>& LevelChecked();
// The level that opens the landlord's house has been celebrated: its way in shows, with a red dot.
Signal<>& HouseOpened();

}  // namespace doorstep::ProsperityEvents
