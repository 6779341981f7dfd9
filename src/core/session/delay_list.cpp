/*
 * Counts down delayed calls and runs those whose time has passed. Ids only rise and new calls go
 * on the end, which keeps the list sorted for the binary search in Advance after a callback has
 * changed it.
 */
#include "core/session/delay_list.h"

#include <algorithm>

#include "platform/base/fault.h"

namespace doorstep {

DelayId DelayList::Add(Owner owner, detail::MethodKey method, float delay, Action end_action) {
  calls_.push_back({next_id_, delay, owner, method, std::move(end_action)});
  return next_id_++;
}

void DelayList::Remove(DelayId id) {
  std::erase_if(calls_, [id](const DelayData& call) { return call.id == id; });
}

void DelayList::Remove(Owner owner, detail::MethodKey method) {
  const auto first = std::ranges::find_if(
      calls_, [&](const DelayData& call) { return call.owner == owner && call.method == method; });
  if (first != calls_.end()) calls_.erase(first);
}

void DelayList::Advance(float seconds) {
  auto call = calls_.end();
  while (call != calls_.begin()) {
    --call;
    call->remain_time -= seconds;
    // A call at exactly 0 waits: a delay of 1 stepped by 0.5 runs on the third step, at -0.5.
    if (call->remain_time >= 0) continue;
    // Moved out before the erase, so that the action outlives its place in the list while it runs.
    const DelayData due = std::move(*call);
    calls_.erase(call);
    if (due.owner && due.end_action) Guarded("a delayed call of the game clock", due.end_action);
    // The callback may have changed the list: find the place again.
    call = std::ranges::lower_bound(calls_, due.id, {}, &DelayData::id);
  }
}

}  // namespace doorstep
