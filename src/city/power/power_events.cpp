/*
 * Hands out one flag signal per run, so that emitters and listeners meet on the same object.
 */
#include "city/power/power_events.h"

#include "platform/base/per_run.h"

namespace doorstep::PowerEvents {
namespace {

struct Signals {
  Signal<bool, bool> flag_changed;
};

}  // namespace

Signal<bool, bool>& FlagChanged() { return PerRun<Signals>().flag_changed; }

}  // namespace doorstep::PowerEvents
