/*
 * Both signals live in one per-run struct, and callers get references to them, so senders and
 * listeners meet on the same objects.
 */
#include "events/activities/cloud_activity_events.h"

#include "platform/base/per_run.h"

namespace doorstep::CloudActivityEvents {
namespace {

struct Signals {
  Signal<const CloudActivityInfo&> listed;
  Signal<const CloudActivityInfo&> dropped;
};

}  // namespace

Signal<const CloudActivityInfo&>& Listed() { return PerRun<Signals>().listed; }
Signal<const CloudActivityInfo&>& Dropped() { return PerRun<Signals>().dropped; }

}  // namespace doorstep::CloudActivityEvents
