/*
 * Tests numbers from a cloud copy against the range of an int and converts one only after it has
 * passed, so that a bad value throws instead of being clipped to fit.
 */
#include "save/records/balance_rules.h"

#include <climits>
#include <cmath>

#include "platform/base/format.h"

namespace doorstep::BalanceRules {
namespace {

constexpr std::string_view kBalanceMembers[] = {"Diamond", "TotalRenterExp", "TotalLeaderDBKey"};

JsonError Refused(std::string_view name, const Json& member) {
  return JsonError(Concat(name, " is not a balance that the game can hold: ", member.Dump()));
}

}  // namespace

bool IsHeldCount(double value) {
  return value >= 0 && value <= INT_MAX && std::floor(value) == value;
}

// Unlike a count, coins may have a fraction: 12.5 passes here and fails IsHeldCount.
bool IsHeldCoins(double value) { return std::isfinite(value) && value >= 0 && value <= INT_MAX; }

bool IsBalanceMember(std::string_view member) {
  return std::ranges::find(kBalanceMembers, member) != std::end(kBalanceMembers);
}

int ReadCount(const Json& member, std::string_view name) {
  // The kind is tested first, so that AsInt64 is asked only of an integer; 2147483647 passes,
  // while -1 and 2147483648 are refused.
  if (!member.IsInteger() || !IsHeldCount(static_cast<double>(member.AsInt64()))) {
    throw Refused(name, member);
  }
  return static_cast<int>(member.AsInt64());
}

float ReadCoins(const Json& member, std::string_view name) {
  if (!member.IsNumber() || !IsHeldCoins(member.AsDouble())) throw Refused(name, member);
  return static_cast<float>(member.AsDouble());
}

}  // namespace doorstep::BalanceRules
