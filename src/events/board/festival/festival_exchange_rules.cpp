/*
 * Stateless helpers for the shop: a purchase test, a clamp on the typed count, and a quadratic
 * curve sampled into points.
 */
#include "events/board/festival/festival_exchange_rules.h"

#include <algorithm>

#include "platform/base/format.h"

namespace doorstep::chess {

bool CanBuyExchangeOffer(ExchangeItem item, int max_count, int bought_today, int owned,
                         int furniture_buy_count) {
  // Furniture leaves the daily numbers unread; what the player owns decides.
  if (item == ExchangeItem::Furniture) return !(owned > 0 && furniture_buy_count == 1);
  if (!IsBuyLimit(max_count)) return true;
  return bought_today < max_count;
}

int CountFromField(std::string_view text, int current, int most) {
  const std::optional<int> typed = TryParseInt(text);
  // With `most` 5, "0" gives 1, "12" gives 5 and "abc" keeps `current`; a `most` of 0 still gives
  // 1.
  const int count = typed ? std::max(*typed, 1) : current;
  return std::clamp(count, 1, std::max(most, 1));
}

Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int segments) {
  std::vector<Vec2> points;
  for (int i = 1; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // Taking `end` itself keeps rounding out of the last point.
    points.push_back(i == segments ? end : CalculateCubicBezierPoint(t, start, control, end));
  }
  return points;
}

}  // namespace doorstep::chess
