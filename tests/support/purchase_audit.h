#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/prefs_file.h"

namespace doorstep {

// One kind of goods, set against its payments: what the ledger that the play-script line
// `keep-ledger` saves says was paid for it since a start, and what the goods that stand now cost
// more than those that stood then, by the tables.
struct PurchaseAudit {
  std::string goods;
  double paid = 0;
  double bought = 0;
  // When shops have been raised to the next shop or taken down, their goods are no longer priced
  // exactly: then only no goods without their payment holds, bought <= paid.
  bool exact = true;
  // A piece or a building that cannot have come from what stood at the start.
  std::vector<std::string> faults;
};

// For furniture, shops' and amenities' pieces, rooms, zones, shops and amenities, the power plants'
// machines and their parts, the pets' pieces, the depots' couriers and stock, and the shops' staff
// and points. The price of staff and points is lost when they are let go, and orders take stock
// away unrecorded: for those only no goods without their payment holds. Every district's
// goods are audited; an amenity is priced once its district has been entered (NoteTheAmenities).
//
// The house too (house_audit.h): its rooms, scheme slots and theme offer's slots; and the pieces
// held in its backpack and standing in its rooms, paid in decoration coins or diamonds, of which
// the player may throw some away, so that only no piece without its payment holds. Both banks'
// coins taken must be what they sold at their rates, and their counts of the day what they sold
// that day; and the decoration coins held are what the ledger says came and went. The card packs
// and the fragments that card points buy (card_audit.h), and the activities' make-ups and dice, and
// what festival coins, Christmas coins and card points bought and hold (activity_audit.h).
std::vector<PurchaseAudit> AuditPurchases(const PrefTable& start, const PrefTable& now);

// Notes where the running district's amenities stand, and what each costs: the audit prices an
// amenity of a district only once that has been noted. Every audit notes the running district's.
void NoteTheAmenities();

// Whether a reason for spending buys nothing that the audit could price: a search's fee, which is
// never refunded; raising a shop to the next, whose price is less the refund for the one it
// replaces; speed-ups; what diamonds buy; machines' repairs and replacements; shopkeepers'
// draws; a new theme offer, a plan laid out in a house's slot, and the fraction that a
// bank's trade drops. A reason that is neither audited nor one of these is
// new, and must join one or the other.
bool IsUnpricedSpending(std::string_view reason);
bool IsAuditedSpending(std::string_view reason);

}  // namespace doorstep
