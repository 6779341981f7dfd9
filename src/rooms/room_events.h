// What the rooms tell those who show them. The signals last for the run, so a listener need not
// wait for the rooms to be loaded.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::RoomEvents {

// A room has been built or furnished, so what can be built next may differ.
Signal<>& BuildStateChanged();
// The player has just opened the district's next zone.
Signal<>& ZoneOpened();

}  // namespace doorstep::RoomEvents
