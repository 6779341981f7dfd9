// The activities' share of the purchase audit: what diamonds buy in them.
#pragma once

#include <vector>

#include "platform/storage/prefs_file.h"
#include "support/purchase_audit.h"

namespace doorstep {

// The sign-in week's and Christmas's make-ups, each against its count of make-ups and its price,
// exact while the start and now hold the same window (a new one clears the count, and then only no
// make-up without its diamonds holds); and the board's dice bought for diamonds, against the day's
// extra dice. Videos give extra dice too, so for dice it is no diamonds without their die that
// holds, while the start and now hold the same board and day: a fault otherwise. And the shops'
// festive pieces at Christmas, each step along a shop's chain at its price.
std::vector<PurchaseAudit> AuditActivitySpending(const PrefTable& start, const PrefTable& now);

}  // namespace doorstep
