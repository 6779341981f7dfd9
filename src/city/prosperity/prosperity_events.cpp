/*
 * Keeps both signals in one record obtained through PerRun, so that those who emit and those who
 * listen share them.
 */
#include "city/prosperity/prosperity_events.h"

#include "platform/base/per_run.h"

namespace doorstep::ProsperityEvents {
namespace {

struct Signals {
  Signal<bool> level_checked;
  Signal<> house_opened;
};

}  // namespace

Signal<bool>& LevelChecked() { return PerRun<Signals>().level_checked; }
Signal<>& HouseOpened() { return PerRun<Signals>().house_opened; }

}  // namespace doorstep::ProsperityEvents
