/*
 * Keeps the missions' signal in per-run storage, so emitters and listeners reach the same one.
 */
#include "events/missions/mission_events.h"

#include "platform/base/per_run.h"

namespace doorstep::MissionEvents {
namespace {

struct Signals {
  Signal<bool> complete_changed;
};

}  // namespace

Signal<bool>& CompleteChanged() { return PerRun<Signals>().complete_changed; }

}  // namespace doorstep::MissionEvents
