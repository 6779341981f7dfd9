// Saved integers that never read as a value the game cannot use.
#pragma once

#include <string_view>

#include "platform/storage/saved.h"

namespace doorstep {

// A moment in seconds since 1970 of server time, or `never`. Anything below that is a damaged or
// overflowed time: it is mended on reading and on writing, and reported to analytics.
class SavedClock {
 public:
  constexpr explicit SavedClock(std::string_view key, int never = 0)
      : value_(key, never), never_(never) {}

  int operator()() const;
  void Set(int clock) const;

 private:
  SavedInt value_;
  int never_;
};

// An integer whose stored 0 reads as its default.
class SavedNonZero : public SavedInt {
 public:
  constexpr SavedNonZero(std::string_view key, int fallback)
      : SavedInt(key, fallback), fallback_(fallback) {}

  int operator()() const {
    const int value = SavedInt::operator()();
    return value == 0 ? fallback_ : value;
  }

 private:
  int fallback_;
};

}  // namespace doorstep
