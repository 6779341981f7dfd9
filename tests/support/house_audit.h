#pragma once

#include <vector>

#include "support/purchase_audit.h"

namespace doorstep {

// The house's goods and the banks' trades, set against their payments: the rooms, the scheme slots
// and the theme offer's slots, the pieces bought with decoration coins and with diamonds, and what
// each bank sold for the coins it took, and counted in its day; and the decoration coins, whose
// every change the ledger holds.
std::vector<PurchaseAudit> AuditTheHouseAndBanks(const PrefTable& start, const PrefTable& now);

}  // namespace doorstep
