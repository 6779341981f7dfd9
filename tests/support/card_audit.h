// The collection cards' share of the purchase audit and of the kill rounds' checks.
#pragma once

#include "platform/storage/prefs_file.h"
#include "support/purchase_audit.h"

namespace doorstep {

// Inline: the diamond shop's reason for packs, which is also that of the cards' rewards received.
inline constexpr std::string_view kCardPacksReason = "CollectionCardReward_Get";

// The packs bought for diamonds, against the day's purchases that the season saves by star and the
// season's prices. Exact while the start and now hold the same season's same day; across a day or a
// season the counts start again, and only no packs without their diamonds holds.
PurchaseAudit AuditCardPacks(const PrefTable& start, const PrefTable& now);

// The fragments that card points bought, by the ledger's record of each exchange: each at its
// star's price in the season's table, paid once and owned now. Exact within one season; a spend
// that names no fragment buys nothing. Across seasons the prices and the fragments start again,
// and only no fragment without its points holds.
PurchaseAudit AuditExchangedFragments(const PrefTable& start, const PrefTable& now);

// Within one season, owned fragments and taken rewards are never lost, and no reward is taken
// twice; the points never fall below nothing. Faults, described.
std::vector<std::string> CardStateFaults(const PrefTable& before, const PrefTable& after);

}  // namespace doorstep
