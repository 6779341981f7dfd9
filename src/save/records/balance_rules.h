// What a cloud copy may bring as a balance or a count: a number that the game can hold. One that is
// negative, not finite or beyond that refuses the whole copy, as any member that cannot be read
// does, and the local game stays as it was.
#pragma once

#include <string_view>

#include "platform/base/json.h"

namespace doorstep::BalanceRules {

// Whole balances and counts are ints. Coins are floats, but the HUD and every price are ints.
bool IsHeldCount(double value);
bool IsHeldCoins(double value);

// The archive's whole balances by their members' names, beside the districts' coins.
bool IsBalanceMember(std::string_view member);

// Each throws JsonError, naming the member, on a value that the game cannot hold.
int ReadCount(const Json& member, std::string_view name);
float ReadCoins(const Json& member, std::string_view name);

}  // namespace doorstep::BalanceRules
