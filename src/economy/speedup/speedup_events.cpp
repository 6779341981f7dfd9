/*
 * Keeps the signal in per-run storage, so that sender and listeners share one instance.
 */
#include "economy/speedup/speedup_events.h"

#include "platform/base/per_run.h"

namespace doorstep::SpeedUpEvents {
namespace {

struct Signals {
  Signal<> gauge_bought;
};

}  // namespace

Signal<>& GaugeBought() { return PerRun<Signals>().gauge_bought; }

}  // namespace doorstep::SpeedUpEvents
