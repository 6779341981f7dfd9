#include "city/prosperity/prosperity_events.h"

#include "platform/base/per_run.h"

namespace doorstep::ProsperityEvents {
namespace {

struct Signals {
  Signal<bool> level_checked;
};

}  // namespace

Signal<bool>& LevelChecked() { return PerRun<Signals>().level_checked; }

}  // namespace doorstep::ProsperityEvents
