#include "rooms/troubles/trouble_rules.h"

#include "platform/base/format.h"

namespace doorstep::TroubleRules {

int ChooseEnding(std::span<const int> max_points, int points) {
  for (size_t i = 0; i < max_points.size(); ++i) {
    if (max_points[i] >= points) return static_cast<int>(i);
  }
  return 0;
}

// The hours are not taken within a day: a wait of more than a day would otherwise read short.
std::string CountDownText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const int64_t hours = seconds / 3600;
  const int64_t minutes = seconds / 60 % 60;
  const int64_t rest = seconds % 60;
  return Concat(hours, "h", minutes, "m", rest, "s");
}

}  // namespace doorstep::TroubleRules
