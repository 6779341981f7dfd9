#pragma once

#include <cstdint>
#include <string_view>

namespace doorstep {

// The banks' arithmetic. A bank sells a currency for a district's coins at a fixed rate, up to a
// daily limit on the amount bought; what is typed is cut down to what is left of the limit first,
// and only that amount is priced and checked against the balance.

// The field's text as an amount: empty is 0, and digits past what an int holds stay at its top.
int ParseExchangeAmount(std::string_view text);

// What may be bought of what was typed, never below 0 nor above what today's limit leaves.
int ClampExchange(int typed, int limit, int bought_today);

// The price of an amount, in the paying district's whole coins.
int64_t ExchangePrice(int amount, int rate);

// The whole coins of a balance; an exchange drops the fraction.
int64_t WholeCoins(float coins);

enum class ExchangeCheck {
  kOk,
  kLimitReached,  // nothing left of today's limit
  kNothingToBuy,  // no amount, or one that costs nothing
  kTooDear,       // more than the paying district holds
};

// Whether an amount, already clamped and priced, may be bought, checked in the banks' order.
ExchangeCheck CheckExchange(int limit, int bought_today, int64_t price, int64_t balance);

}  // namespace doorstep
