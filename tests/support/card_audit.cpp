/*
 * Checks the collection cards by comparing two snapshots of the saved values, one from the start
 * and one from now. The two audits set what the ledger says was spent against what the goods cost
 * in the season's table, and return both sums; the state check needs only the cards' own saved
 * values. They read the saved lists through the small parsers below. Each treats a changed season
 * ID as a fresh start, which loosens the audits and cuts the state check short.
 */
#include "support/card_audit.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "playtest/ledger.h"
#include "support/saved_numbers.h"
#include "tables/collection_activity.h"
#include "tables/collection_cards.h"

namespace doorstep {
namespace {

// A missing value reads as empty, so the parsers below find no entries in it.
std::string Text(const PrefTable& values, const std::string& key) {
  const std::string* text = SavedText(values, key);
  return text ? *text : "";
}

// "3:2|4:1": purchases by star.
std::map<int, int> Bought(const PrefTable& values) {
  std::map<int, int> bought;
  for (const std::string& entry : SplitNonEmpty(Text(values, "CollectionCardShopData_GN"), '|')) {
    const std::vector<int> parts = SplitValidInts(entry, ':');
    // An entry that is not two numbers is skipped, and entries of the same star add up.
    if (parts.size() == 2) bought[parts[0]] += parts[1];
  }
  return bought;
}

// "12:0-4|15:3": each owned fragment as card x 100 + place.
std::set<int> Owned(const PrefTable& values) {
  std::set<int> owned;
  for (const std::string& entry : SplitNonEmpty(Text(values, "CollectionCardFragmentList"), '|')) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 2) continue;
    // Card 12 with places 0 and 4 gives 1200 and 1204, the same form as the item that ends a
    // ledger key.
    for (int place : SplitValidInts(parts[1], '-')) owned.insert(ParseInt(parts[0]) * 100 + place);
  }
  return owned;
}

// A list and not a set, so that a reward saved twice still shows.
std::vector<int> Taken(const PrefTable& values) {
  return SplitValidInts(Text(values, "CollectionCardRewardGetList"), '-');
}

}  // namespace

PurchaseAudit AuditCardPacks(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "card packs",
                      .paid = LedgerSum(now, "diamonds", "spent", kCardPacksReason)};
  const int season = static_cast<int>(SavedNumber(now, "CollectionCardLastActivityID"));
  const CollectionActivityRow row = CollectionActivityRep().GetByPK(season);
  const bool same_day = SavedNumber(start, "CollectionCardLastActivityID") == season &&
                        SavedNumber(start, "CollectionCardShopTime_GN") ==
                            SavedNumber(now, "CollectionCardShopTime_GN");
  std::map<int, int> bought = Bought(now);
  if (same_day) {
    // The save counts the whole day, so what was bought before the start comes off: 3 now less 1
    // then leaves 2 to be paid for.
    for (const auto& [star, count] : Bought(start)) bought[star] -= count;
  } else {
    audit.exact = false;
  }
  for (const auto& [star, count] : bought) {
    // Without the season's row there are no prices, and nothing counts as bought.
    if (!row) break;
    for (const CollectionCardShopGN& offer : row.GNShop()) {
      if (offer.star_index == star) audit.bought += count * offer.diamond_count;
    }
  }
  return audit;
}

PurchaseAudit AuditExchangedFragments(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the card exchange's fragments"};
  const int season = static_cast<int>(SavedNumber(now, "CollectionCardLastActivityID"));
  audit.exact = SavedNumber(start, "CollectionCardLastActivityID") == season;
  const CollectionActivityRow row = CollectionActivityRep().GetByPK(season);
  const std::set<int> owned = Owned(now);
  const std::string spent = fmt::format("{}cardpoints:spent:", kLedgerPrefix);
  for (const auto& [key, value] : now) {
    if (!key.starts_with(spent)) continue;
    const double points = SavedNumber(now, key);
    // Added before the item is read, so a spend that names no fragment still counts as paid, with
    // nothing bought against it.
    audit.paid += points;
    // "…:spent:REASON:ITEM", the item a fragment as its card x 100 + its place.
    const size_t colon = key.rfind(':');
    // In a key that ends with its reason, the last colon belongs to the prefix, and no item is
    // read.
    const std::optional<int> item =
        colon > spent.size() ? TryParseInt(std::string_view(key).substr(colon + 1)) : std::nullopt;
    if (!item) continue;
    const CollectionCardsRow card = CollectionCardsRep().GetByPK(*item / 100);
    const int place = *item % 100;
    const int star =
        card && place < static_cast<int>(card.StarArr().size()) ? card.StarArr()[place] : 0;
    // Stars count from 1 and the prices from index 0, so a star of 3 costs entry 2. An unknown
    // card, or a place past the end of its stars, has star 0 and so price 0, a fault below.
    const int price = row && star >= 1 && star <= static_cast<int>(row.ExchangeProportion().size())
                          ? row.ExchangeProportion()[star - 1]
                          : 0;
    if (price <= 0) {
      audit.faults.push_back(
          fmt::format("{} points paid for {}, no fragment of the season", points, *item));
      continue;
    }
    const double count = points / price;
    // At a price of 300, 450 points make 1.5, a fault in any case; 600 make 2, a fault only within
    // one season.
    if (std::abs(count - std::round(count)) > 0.001 || (audit.exact && std::round(count) != 1)) {
      audit.faults.push_back(fmt::format(
          "{} points paid for fragment {}, which costs {} and is sold once", points, *item, price));
    }
    if (audit.exact && !owned.contains(*item)) {
      audit.faults.push_back(
          fmt::format("{} points paid for fragment {}, which is not owned", points, *item));
      continue;
    }
    audit.bought += std::round(count) * price;
  }
  // Rounding can come to more than was paid, as 250 points at a price of 300 count for 300, so
  // across seasons the sum stops at the points paid.
  if (!audit.exact) audit.bought = std::min(audit.bought, audit.paid);
  return audit;
}

std::vector<std::string> CardStateFaults(const PrefTable& before, const PrefTable& after) {
  std::vector<std::string> faults;
  // This check and the next need no earlier state, so they run before the return for a new season.
  if (SavedNumber(after, "CollectionCardSystemExchangePoint") < 0)
    faults.push_back("points below 0");
  const std::vector<int> taken = Taken(after);
  if (std::set<int>(taken.begin(), taken.end()).size() != taken.size()) {
    faults.push_back(Concat("a reward taken twice: ", Text(after, "CollectionCardRewardGetList")));
  }
  if (SavedNumber(before, "CollectionCardLastActivityID") !=
      SavedNumber(after, "CollectionCardLastActivityID")) {
    return faults;  // A new season starts afresh.
  }
  const std::set<int> had = Owned(before), has = Owned(after);
  // The sets are sorted, as includes requires.
  if (!std::ranges::includes(has, had)) faults.push_back("an owned fragment was lost");
  for (int id : Taken(before)) {
    if (!std::ranges::count(taken, id))
      faults.push_back(Concat("the taken reward ", id, " was lost"));
  }
  return faults;
}

}  // namespace doorstep
