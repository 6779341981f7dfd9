#include "support/district_test.h"

#include "core/session/time_data.h"
#include "platform/base/clock.h"

namespace doorstep {

bool DistrictTest::Within(int minutes, const std::function<bool()>& condition) {
  constexpr float kFastest = 10;
  const double end = Clock::Now() + minutes * REAL_SECONDS_OF_ONE_MINUTE;
  while (!condition() && Clock::Now() < end) {
    Clock::SetTimeScale(kFastest);
    Play("wait 0.05");
  }
  Clock::SetTimeScale(1);
  return condition();
}

}  // namespace doorstep
