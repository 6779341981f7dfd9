/*
 * Keeps both signals in one per-run struct, so that those who emit and those who listen share the
 * same objects.
 */
#include "rooms/room_events.h"

#include "platform/base/per_run.h"

namespace doorstep::RoomEvents {
namespace {

struct Signals {
  Signal<> build_state_changed;
  Signal<> zone_opened;
};

}  // namespace

Signal<>& BuildStateChanged() { return PerRun<Signals>().build_state_changed; }
Signal<>& ZoneOpened() { return PerRun<Signals>().zone_opened; }

}  // namespace doorstep::RoomEvents
