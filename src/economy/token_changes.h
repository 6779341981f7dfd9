#pragma once

#include <string_view>

#include "platform/base/signal.h"

namespace doorstep {

// The currencies that the wallet does not keep: the board's festival coins ("festival"),
// Christmas coins ("christmas") and the card exchange's points ("cardpoints").
struct TokenChange {
  std::string_view currency;
  int amount = 0;  // Negative when spent.
  std::string_view reason;
  // For a purchase, what it bought: the exchange's furniture id or its goods' redeem id, the
  // Christmas shop's row, or the card exchange's fragment (`ExchangedFragmentItem`).
  int item = 0;
};

// What Christmas coins change for: the day's sign-in, a task's reward, the Christmas shop and the
// festival exchange's dialogs.
namespace ChristmasCoinReason {
inline constexpr std::string_view Sign = "christmas_sign";
inline constexpr std::string_view Task = "christmas_task";
inline constexpr std::string_view Shop = "christmas_shop";
inline constexpr std::string_view Redeem = "redeem";
}  // namespace ChristmasCoinReason

// Each change of those balances as it is made, in the frame that saves it.
Signal<const TokenChange&>& TokenChanged();

}  // namespace doorstep
