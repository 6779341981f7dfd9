#include "save/values/guarded.h"

#include "platform/android/analytics.h"

namespace doorstep {

int SavedClock::operator()() const {
  if (const int stored = value_(); stored < never_) {
    value_.Set(never_);
    Analytics::NewDesignEvent(Concat("TimeError_Get:", value_.Key(), ":", stored));
  }
  return value_();
}

void SavedClock::Set(int clock) const {
  if (clock < never_) {
    // An offer's event carries the replacement and not the bad value.
    const int reported = never_ < 0 ? never_ : clock;
    Analytics::NewDesignEvent(Concat("TimeError_Set:", value_.Key(), ":", reported));
    clock = never_;
  }
  value_.Set(clock);
}

}  // namespace doorstep
