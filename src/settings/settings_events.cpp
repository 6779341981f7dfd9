/*
 * Hands every caller the same signal, held in the one Signals object of the run.
 */
#include "settings/settings_events.h"

#include "platform/base/per_run.h"

namespace doorstep::SettingsEvents {
namespace {

struct Signals {
  Signal<> debug_controls_switched;
};

}  // namespace

Signal<>& DebugControlsSwitched() { return PerRun<Signals>().debug_controls_switched; }

}  // namespace doorstep::SettingsEvents
