/*
 * Holds the landmark signals in one per-run object and hands them out by reference.
 */
#include "city/landmarks/landmark_events.h"

#include "platform/base/per_run.h"

namespace doorstep::LandmarkEvents {
namespace {

struct Signals {
  Signal<int> granted;
};

}  // namespace

Signal<int>& Granted() { return PerRun<Signals>().granted; }

}  // namespace doorstep::LandmarkEvents
