// The festival exchange shop's rules, as plain functions: which offers the festival lists, whether
// an offer can be bought, the count that a purchase dialog's field allows, and the path of the
// coins that fly to the shop's entry.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace doorstep::chess {

// What an offer sells, by its ItemType.
enum class ExchangeItem { Coin = 0, Diamond = 1, RenterExp = 2, Furniture = 3 };

inline constexpr int kUnlimited = -1;
// Most pieces of one furniture in one purchase.
inline constexpr int MAX_BUY_COUNT = 99;

// A daily limit above 0 limits; -1 is none; any other value is a mistake in the table, and the
// offer can never be bought.
inline bool IsBuyLimit(int max_count) { return max_count != kUnlimited; }
inline bool IsBadLimit(int max_count) { return max_count == 0 || max_count < kUnlimited; }

// A piece can be bought unless it is a unique one (its own BuyCount 1) already owned; the other
// goods while today's count is below the day's limit, or always without one.
bool CanBuyExchangeOffer(ExchangeItem item, int max_count, int bought_today, int owned,
                         int furniture_buy_count);

// The count selector: the field read as a whole number, at least 1 and at most `most`. An entry
// that is empty or not a number keeps the count it had.
int CountFromField(std::string_view text, int current, int most);

// The exchange dialog sells pieces one at a time when the day allows at most one, or none is left.
inline bool SellsOneAtATime(int max_count, int bought_today) {
  return max_count < 2 || max_count - bought_today <= 0;
}

// B(t) = (1 − t)² p0 + 2 (1 − t) t p1 + t² p2.
Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
// The curve at t = i / segments for i = 1 to segments: it ends on p2, and p0 is not among them.
std::vector<Vec2> GetCubicBeizerList(Vec2 start, Vec2 control, Vec2 end, int segments);

}  // namespace doorstep::chess
