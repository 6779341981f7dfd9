/*
 * Keeps the visit signal in per-run storage, so callers within a run share one object.
 */
#include "characters/rich_man/rich_man_events.h"

#include "platform/base/per_run.h"

namespace doorstep::RichManEvents {
namespace {

struct Signals {
  Signal<bool> visit_changed;
};

}  // namespace

Signal<bool>& VisitChanged() { return PerRun<Signals>().visit_changed; }

}  // namespace doorstep::RichManEvents
