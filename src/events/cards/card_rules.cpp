/*
 * Works out card draws, pack values, season windows and countdown intervals from the arguments
 * alone.
 */
#include "events/cards/card_rules.h"

namespace doorstep {

// With chances 50, 30, 20 and r = 60 the running sum goes 50, 80 and stops at star 2. An empty
// span gives 0.
int SecondFragmentStar(std::span<const int> chances, int r) {
  int sum = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    sum += chances[i];
    if (sum >= r) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(chances.size());
}

int PackDiamonds(int star) {
  constexpr int kDiamonds[kPackStars] = {10, 20, 35, 60, 100};
  return star >= 1 && star <= kPackStars ? kDiamonds[star - 1] : 0;
}

std::optional<std::pair<DateTime, DateTime>> ParseSeasonWindow(std::string_view text) {
  const auto days = ParseDayRange(text);
  if (!days) return std::nullopt;
  return std::pair{days->first, days->second.AddDays(1)};
}

double SecondsUntilNextRewrite(TimeSpan left) {
  if (left.TotalDays() >= 1) return 3601;
  if (left.TotalHours() >= 1) return 61;
  return 1;
}

}  // namespace doorstep
