/*
 * Holds the goods flag's signal in per-run storage, so emitters and listeners reach the same one.
 */
#include "city/delivery/delivery_events.h"

#include "platform/base/per_run.h"

namespace doorstep::DeliveryEvents {
namespace {

struct Signals {
  Signal<bool> goods_flag_changed;
};

}  // namespace

Signal<bool>& GoodsFlagChanged() { return PerRun<Signals>().goods_flag_changed; }

}  // namespace doorstep::DeliveryEvents
