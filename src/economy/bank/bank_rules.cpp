/*
 * Stateless arithmetic that works in 64 bits where a product could outgrow an int.
 */
#include "economy/bank/bank_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace doorstep {

int ParseExchangeAmount(std::string_view text) {
  constexpr int64_t kTop = std::numeric_limits<int>::max();
  int64_t amount = 0;
  for (const char digit : text) {
    // Stops at the first other character: "12a3" gives 12 and "-5" gives 0.
    if (digit < '0' || digit > '9') break;
    // Capping at each digit keeps the next product far below the 64-bit limit.
    amount = std::min(kTop, amount * 10 + (digit - '0'));
  }
  return static_cast<int>(amount);
}

int ClampExchange(int typed, int limit, int bought_today) {
  // With a limit of 10 and 12 bought this is 0, not -2, which would give std::clamp its bounds in
  // the wrong order.
  const int left = std::max(0, limit - bought_today);
  return std::clamp(typed, 0, left);
}

int64_t ExchangePrice(int amount, int rate) { return int64_t{amount} * rate; }

int64_t WholeCoins(float coins) { return static_cast<int64_t>(std::trunc(coins)); }

ExchangeCheck CheckExchange(int limit, int bought_today, int64_t price, int64_t balance) {
  if (bought_today >= limit) return ExchangeCheck::kLimitReached;
  if (price <= 0) return ExchangeCheck::kNothingToBuy;
  if (price > balance) return ExchangeCheck::kTooDear;
  return ExchangeCheck::kOk;
}

}  // namespace doorstep
