#include "support/card_audit.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "support/saved_numbers.h"
#include "tables/collection_activity.h"

namespace doorstep {
namespace {

std::string Text(const PrefTable& values, const std::string& key) {
  const std::string* text = SavedText(values, key);
  return text ? *text : "";
}

// "3:2|4:1": purchases by star.
std::map<int, int> Bought(const PrefTable& values) {
  std::map<int, int> bought;
  for (const std::string& entry : SplitNonEmpty(Text(values, "CollectionCardShopData_GN"), '|')) {
    const std::vector<int> parts = SplitValidInts(entry, ':');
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
    for (int place : SplitValidInts(parts[1], '-')) owned.insert(ParseInt(parts[0]) * 100 + place);
  }
  return owned;
}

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
    for (const auto& [star, count] : Bought(start)) bought[star] -= count;
  } else {
    audit.exact = false;
  }
  for (const auto& [star, count] : bought) {
    if (!row) break;
    for (const CollectionCardShopGN& offer : row.GNShop()) {
      if (offer.star_index == star) audit.bought += count * offer.diamond_count;
    }
  }
  return audit;
}

std::vector<std::string> CardStateFaults(const PrefTable& before, const PrefTable& after) {
  std::vector<std::string> faults;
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
  if (!std::ranges::includes(has, had)) faults.push_back("an owned fragment was lost");
  for (int id : Taken(before)) {
    if (!std::ranges::count(taken, id))
      faults.push_back(Concat("the taken reward ", id, " was lost"));
  }
  return faults;
}

}  // namespace doorstep
