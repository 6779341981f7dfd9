/*
 * Holds the waiting calls in one list and runs those that are due each frame. Callbacks may add or
 * kill calls during the walk, so killing only blanks the owner and OnUpdate alone removes entries.
 * The static helpers all go through one executor, made on first use.
 */
#include "ui/base/delay.h"

#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {

void DelayExecutor::AddDelayCall(Owner owner, Action callback, float seconds) {
  if (seconds <= 0) return Call(std::move(callback));
  list_.push_back({owner, std::move(callback), Clock::Now() + seconds});
}

void DelayExecutor::KillDelayCall(Owner owner) {
  // Only marked: a callback may do this while the list is being walked.
  for (DelayCallData& call : list_) {
    if (call.owner == owner) call.owner = {};
  }
}

void DelayExecutor::AddCommonDelay(Action callback, float seconds) {
  AddDelayCall(this, std::move(callback), seconds);
}

void DelayExecutor::OnUpdate() {
  for (size_t i = list_.size(); i-- > 0;) {
    // An entry without an owner does not wait for its time: it is removed now and never run.
    if (list_[i].owner && list_[i].execute_time > Clock::Now()) continue;
    // Taken out before it runs, because the callback may grow the list and move its entries. Calls
    // it adds land at or after this index, so this walk does not reach them.
    const DelayCallData call = std::move(list_[i]);
    list_.erase(list_.begin() + i);
    if (call.owner && call.on_finish) Guarded("delayed call", call.on_finish);
  }
}

void DelayCallExtention::Delay(Owner owner, Action callback, float seconds) {
  Executor()->AddDelayCall(owner, std::move(callback), seconds);
}

void DelayCallExtention::KillDelay(Owner owner) { Executor()->KillDelayCall(owner); }

void DelayCallExtention::AddCommonDelay(Action callback, float seconds) {
  Executor()->AddCommonDelay(std::move(callback), seconds);
}

Ref<DelayExecutor> DelayCallExtention::Executor() {
  Ref<DelayExecutor>& executor = PerRun<Ref<DelayExecutor>>();
  if (!executor) {
    executor = Object::Create("delayExecutor")->Add<DelayExecutor>();
    executor->GetObject().KeepAcrossScenes();
  }
  return executor;
}

}  // namespace doorstep
