// The activities' share of the purchase audit: what diamonds buy in them.
#pragma once

#include <map>
#include <vector>

#include "platform/storage/prefs_file.h"
#include "support/purchase_audit.h"

namespace doorstep {

// The sign-in week's and Christmas's make-ups, each against its count of make-ups and its price,
// exact while the start and now hold the same window (a new one clears the count, and then only no
// make-up without its diamonds holds); and the board's dice bought for diamonds, against the day's
// extra dice. Videos give extra dice too, so for dice it is no diamonds without their die that
// holds, while the start and now hold the same board and day: a fault otherwise. And the shops'
// festive pieces at Christmas, each step along a shop's chain at its price. The festival coins,
// Christmas coins and card points held, against the start's and the ledger's changes; what the
// festival exchange sold for festival coins (coins, diamonds, experience and pieces) and the
// Christmas shop's coins and diamonds, at their tables' prices.
std::vector<PurchaseAudit> AuditActivitySpending(const PrefTable& start, const PrefTable& now);

// By piece, how many the ledger says were bought for festival or Christmas coins since the start:
// the house's audit takes them from the pieces to be paid in decoration coins.
std::map<int, int> PiecesBoughtWithTokens(const PrefTable& now);

}  // namespace doorstep
