/*
 * Measures real time as the difference between two clock readings, scaled from seconds to
 * milliseconds.
 */
#include "core/framework/timers.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace doorstep {

REGISTER_COMPONENT(DestroyTimer);

TimerHelper::TimerHelper() : start_(Clock::RealNow()) {}

double TimerHelper::GetMillisecs() const { return (Clock::RealNow() - start_) * 1000; }

void DestroyTimer::OnUpdate() {
  if (timer_.GetMillisecs() > 2000) DestroyObject();
}

void Watcher::Dispose() {
  // The first call sets the flag, so the destructor logs nothing after an explicit Dispose.
  if (std::exchange(disposed_, true)) return;
  LogInfo("[task] {0} use time: {1}毫秒", watcher_name_, static_cast<int>(watcher_.GetMillisecs()));
}

}  // namespace doorstep
