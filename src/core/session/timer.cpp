/*
 * Timers sit in one list for the run, and Update advances those that are neither over nor stopped.
 * A timer ends by using up its calls, by Destroy or by losing its owner. Ending only marks it; the
 * entry leaves the list at the end of Update, so indexes hold while callbacks run.
 */
#include "core/session/timer.h"

#include <vector>

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep::Timer {
namespace {

struct Timers {
  std::vector<Handle> list;
};

bool IsOver(const Handle& timer) { return timer->is_done || !timer->owner; }

void Advance(TimerEvent& timer) {
  timer.current_timer += timer.is_ignore_time_scale ? Clock::UnscaledDelta() : Clock::Delta();
  if (timer.current_timer < timer.timer_space) return;
  // Settled before the call, which may itself destroy the timer.
  if (timer.repeat_count >= 1) ++timer.current_repeat;
  // With a count of 0 both sides are 0, so the first call is the last; with 3 the third is;
  // kForever is -1, which the counter never reaches.
  timer.is_done = timer.current_repeat == timer.repeat_count;
  timer.current_timer = 0;
  Guarded("a timer", [&] { Call(timer.call_back); });
}

}  // namespace

Handle DelayCallBack(Owner owner, float delay_time, Action call_back) {
  return Add({.owner = owner, .call_back = std::move(call_back), .timer_space = delay_time});
}

Handle Add(TimerEvent timer) {
  return PerRun<Timers>().list.emplace_back(std::make_shared<TimerEvent>(std::move(timer)));
}

Handle Find(std::string_view timer_name) {
  for (const Handle& timer : PerRun<Timers>().list) {
    if (timer->timer_name == timer_name && !IsOver(timer)) return timer;
  }
  return nullptr;
}

void Destroy(const Handle& timer) {
  if (timer) timer->is_done = true;
}

// Restarts the wait and the count but leaves is_done, so a finished timer is not revived.
void Reset(const Handle& timer) {
  if (!timer) return;
  timer->current_timer = 0;
  timer->current_repeat = 0;
}

void Update() {
  std::vector<Handle>& timers = PerRun<Timers>().list;
  // By index, since a callback may add timers; those begin with the next frame.
  for (size_t i = 0, count = timers.size(); i < count; ++i) {
    // The event lives behind its handle, so the reference stays good even if a callback's Add
    // makes the list reallocate.
    if (!IsOver(timers[i]) && !timers[i]->is_stop) Advance(*timers[i]);
  }
  std::erase_if(timers, IsOver);
}

}  // namespace doorstep::Timer
