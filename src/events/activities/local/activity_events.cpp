/*
 * Holds the signals behind the local activities' red dots, and works out their current state from
 * ActivityManager each time a refresh is asked for.
 */
#include "events/activities/local/activity_events.h"

#include "events/activities/local/activity_manager.h"
#include "platform/base/per_run.h"

namespace doorstep::ActivityEvents {
namespace {

struct Signals {
  Signal<bool> red_point;
  Signal<bool, bool> fund;
};

}  // namespace

Signal<bool>& RedPointChanged() { return PerRun<Signals>().red_point; }
Signal<bool, bool>& FundRedPointChanged() { return PerRun<Signals>().fund; }

void RefreshRedPoint() {
  // Without a manager nothing is emitted, so listeners keep the last state they were told.
  if (const Ref<ActivityManager> manager = ActivityManager::Instance()) {
    RedPointChanged().Emit(manager->NeedShowRedPoint());
  }
}

}  // namespace doorstep::ActivityEvents

namespace doorstep::ActivityEvents {

void RefreshFundRedPoint() {
  // The fund's check is static and needs no manager instance.
  const auto [claimable, run_out] = ActivityManager::NeedShowRedPoint_Fund();
  FundRedPointChanged().Emit(claimable, run_out);
}

}  // namespace doorstep::ActivityEvents
