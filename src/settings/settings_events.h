// What the settings tell those who follow them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::SettingsEvents {

// The developer has shown or hidden the debug controls (Vals::ShowsDebugControls).
Signal<>& DebugControlsSwitched();

}  // namespace doorstep::SettingsEvents
