#include "events/cards/card_rules.h"

#include "platform/base/strings.h"

namespace doorstep {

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
  const std::vector<std::string> parts = Split(text, ' ');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<DateTime> first = DateTime::TryParseExact(parts[0], "yyyy/MM/dd");
  const std::optional<DateTime> last = DateTime::TryParseExact(parts[1], "yyyy/MM/dd");
  if (!first || !last) return std::nullopt;
  return std::pair{first->Date(), last->Date().AddDays(1)};
}

double SecondsUntilNextRewrite(TimeSpan left) {
  if (left.TotalDays() >= 1) return 3601;
  if (left.TotalHours() >= 1) return 61;
  return 1;
}

}  // namespace doorstep
