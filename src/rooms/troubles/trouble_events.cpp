/*
 * Hands out references to three signals held together in one per-run object, so code that listens
 * and code that emits meet at the same instances.
 */
#include "rooms/troubles/trouble_events.h"

#include "platform/base/per_run.h"

namespace doorstep::TroubleEvents {
namespace {

struct Signals {
  Signal<bool> flag_changed;
  Signal<> answers_changed;
  Signal<> rewards_changed;
};

}  // namespace

Signal<bool>& FlagChanged() { return PerRun<Signals>().flag_changed; }
Signal<>& AnswersChanged() { return PerRun<Signals>().answers_changed; }
Signal<>& RewardsChanged() { return PerRun<Signals>().rewards_changed; }

}  // namespace doorstep::TroubleEvents
