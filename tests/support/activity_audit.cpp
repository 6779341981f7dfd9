#include "support/activity_audit.h"

#include <regex>

#include <fmt/format.h>
#include "config/global_config.h"
#include "economy/currency_reasons.h"
#include "economy/token_changes.h"
#include "events/festivals/christmas/christmas_rules.h"
#include "platform/base/assets.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/codecs.h"
#include "save/values/collection_cards.h"
#include "save/values/minigames.h"
#include "support/saved_numbers.h"
#include "tables/building_system_furniture.h"
#include "tables/christmas_activity_shop.h"
#include "tables/facility.h"
#include "tables/facility_furniture_activity.h"
#include "tables/festival_chess_exchange_shop.h"

namespace doorstep {
namespace {

namespace Values = GameDataManager;

std::string KeyOf(const auto& value) { return std::string(value.Key()); }

bool SameText(const PrefTable& start, const PrefTable& now, const std::string& key) {
  const std::string* was = SavedText(start, key);
  const std::string* is = SavedText(now, key);
  return (was ? *was : "") == (is ? *is : "");
}

PurchaseAudit MakeUps(const PrefTable& start, const PrefTable& now, std::string goods,
                      std::string_view reason, const std::string& count, const std::string& window,
                      int price) {
  PurchaseAudit audit{.goods = std::move(goods),
                      .paid = LedgerSum(now, "diamonds", "spent", reason)};
  double made_up = SavedNumber(now, count);
  if (SameText(start, now, window)) {
    made_up -= SavedNumber(start, count);
  } else {
    audit.exact = false;
  }
  audit.bought = made_up * price;
  return audit;
}

// The add-dice panel's price, from its template.
int DiePrice() {
  static const int price = [] {
    const std::string text =
        ReadFile(Assets::ProgramDir() / "content/Prefabs/UI/ChessAddDiceUI.xml").value_or("");
    std::smatch match;
    static const std::regex kPrice("needZSNum=\"([0-9]+)\"");
    return std::regex_search(text, match, kPrice) ? ParseInt(match[1].str()) : 0;
  }();
  return price;
}

PurchaseAudit Dice(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the board's dice",
                      .paid = LedgerSum(now, "diamonds", "spent", DiamondReason::BuyChessDice),
                      .exact = false};
  if (!SameText(start, now, KeyOf(Values::CurChessKey)) ||
      SavedNumber(start, KeyOf(Values::LastResetDiceTime)) !=
          SavedNumber(now, KeyOf(Values::LastResetDiceTime))) {
    return audit;
  }
  const double extra = SavedNumber(now, KeyOf(Values::ExtraNumDice)) -
                       SavedNumber(start, KeyOf(Values::ExtraNumDice));
  audit.bought = std::min(audit.paid, extra * DiePrice());
  if (audit.paid > extra * DiePrice() + 0.01) {
    audit.faults.push_back(
        fmt::format("{} diamonds paid for dice, at {} each, but {} extra dice came", audit.paid,
                    DiePrice(), extra));
  }
  return audit;
}

// Each shop's festive piece, by shop: as saved, or else the shops' first pieces.
std::map<int, int> FestivePieces(const PrefTable& values) {
  const std::string* saved =
      SavedText(values, KeyOf(Values::ActivityChristmasFacilityFurnitureIdFlag));
  if (saved && !saved->empty())
    return GameDataManager::ParseToDictionary(*saved).value_or(std::map<int, int>{});
  std::map<int, int> defaults;
  for (const FacilityRow row : FacilityReps()) {
    if (row.ActivityDefaultFurnitureList().size() == 1) {
      defaults[row.Id()] = row.ActivityDefaultFurnitureList()[0];
    }
  }
  return defaults;
}

// The coins of the pieces after `from` up to `to` along their chain, or none if `to` is not
// among them.
std::optional<double> ChainPrice(int from, int to) {
  double coins = 0;
  for (int piece = from; piece != to;) {
    piece = FacilityFurnitureActivityReps().GetByPK(piece).NextLevel();
    if (piece <= 0) return std::nullopt;
    coins += FacilityFurnitureActivityReps().GetByPK(piece).NeedCoin();
  }
  return coins;
}

// A shop taken down gives its pieces' coins back and starts its chain again, and a new Christmas
// starts every chain again: then only no piece without its coins holds.
PurchaseAudit FestivePiecesBought(const PrefTable& start, const PrefTable& now) {
  PurchaseAudit audit{.goods = "the shops' festive pieces",
                      .paid = LedgerSum(now, "coins", "spent", GoldReason::ChristmasFurniture)};
  audit.exact = SameText(start, now, "ActivityChristmasWindow") &&
                LedgerSum(now, "coins", "got", GoldReason::BuildFacilityRefund) == 0;
  const std::map<int, int> was = FestivePieces(start);
  for (const auto& [shop, piece] : FestivePieces(now)) {
    const auto found = was.find(shop);
    const std::optional<double> coins = ChainPrice(found == was.end() ? 0 : found->second, piece);
    if (coins) {
      audit.bought += *coins;
    } else {
      audit.exact = false;
    }
  }
  return audit;
}

// What the ledger holds of `currency` on one side, whatever the reasons.
double LedgerTotal(const PrefTable& now, std::string_view currency, std::string_view side) {
  const std::string prefix = fmt::format("ledger:{}:{}:", currency, side);
  double sum = 0;
  for (const auto& [key, value] : now) {
    if (key.starts_with(prefix)) sum += SavedNumber(now, key);
  }
  return sum;
}

// A balance that its owner tells each change of: now it is the start's and what the ledger says
// came and went, while the start and now hold the same `season` (a new one begins it at 0).
PurchaseAudit Balance(const PrefTable& start, const PrefTable& now, std::string goods,
                      std::string_view currency, const std::string& key,
                      const std::string& season) {
  PurchaseAudit audit{.goods = std::move(goods),
                      .paid = SavedNumber(start, key) + LedgerTotal(now, currency, "got") -
                              LedgerTotal(now, currency, "spent"),
                      .bought = SavedNumber(now, key)};
  audit.exact = SameText(start, now, season);
  if (!audit.exact) audit.bought = std::min(audit.bought, audit.paid);
  return audit;
}

// What the ledger says was spent of `currency` for `reason`, by what it bought.
std::map<int, double> SpentByItem(const PrefTable& now, std::string_view currency,
                                  std::string_view reason) {
  const std::string prefix = fmt::format("ledger:{}:spent:{}:", currency, reason);
  std::map<int, double> spent;
  for (const auto& [key, value] : now) {
    if (!key.starts_with(prefix)) continue;
    if (const std::optional<int> item = TryParseInt(std::string_view(key).substr(prefix.size()))) {
      spent[*item] += SavedNumber(now, key);
    }
  }
  return spent;
}

// How many of a purchase `spent` paid for at `price` each; a fault if it was no whole number.
int CountAt(double spent, int price, std::string_view what, PurchaseAudit& audit) {
  const double count = price > 0 ? spent / price : 0;
  if (price <= 0 || std::abs(count - std::round(count)) > 0.001) {
    audit.faults.push_back(fmt::format("{} paid for {}, which costs {}", spent, what, price));
  }
  return static_cast<int>(std::round(count));
}

// The festival exchange's goods that are no furniture, by their redeem id in the ledger.
struct ExchangeGoods {
  int redeem;
  int item_type;
  std::string_view goods;
  std::string_view currency;  // Of the ledger, in which they come.
  std::string_view reason;
  // Others give the same goods under the same reason: then what came is only at least what the
  // festival coins paid for.
  bool shared;
};

constexpr ExchangeGoods kExchangeGoods[] = {
    {-1, 0, "the festival exchange's coins", "coins", GoldReason::ChessHalloweenActivity, false},
    // The exchange gives its diamonds under the coins' reason.
    {-2, 1, "the festival exchange's diamonds", "diamonds", GoldReason::ChessHalloweenActivity,
     false},
    // The board's squares give experience under the same reason.
    {-3, 2, "the festival exchange's experience", "experience", RenterExpReason::ChessActivity,
     true},
};

// The goods that came, priced in festival coins at the offers' rates: the dearest and the
// cheapest of those that sell them.
PurchaseAudit ExchangedGoods(const PrefTable& now, const ExchangeGoods& goods,
                             const std::map<int, double>& spent) {
  PurchaseAudit audit{.goods = std::string(goods.goods)};
  const auto paid = spent.find(goods.redeem);
  audit.paid = paid == spent.end() ? 0 : paid->second;
  double cheapest = 0, dearest = 0;
  for (const FestivalChessExchangeShopRow row : FestivalChessExchangeShopPoReps()) {
    if (row.ItemType() != goods.item_type || row.ItemNum() <= 0) continue;
    const double rate = static_cast<double>(row.NeedNum()) / row.ItemNum();
    cheapest = cheapest == 0 ? rate : std::min(cheapest, rate);
    dearest = std::max(dearest, rate);
  }
  const double came = LedgerSum(now, goods.currency, "got", goods.reason);
  audit.exact = !goods.shared && cheapest == dearest;
  audit.bought = came * cheapest;
  if (goods.shared) {
    audit.bought = std::min(audit.paid, came * dearest);
    if (audit.paid > came * dearest + 0.01) {
      audit.faults.push_back(fmt::format("{} festival coins paid for {}, but only {} came",
                                         audit.paid, goods.goods, came));
    }
  }
  return audit;
}

// The Christmas shop's coins and diamonds: Christmas's sign-in gives them under the same reason,
// so that what came is at least what the shop sold.
PurchaseAudit ChristmasShopGoods(const PrefTable& now, int item_type, std::string goods,
                                 std::string_view currency, std::string_view reason,
                                 const std::map<int, double>& spent) {
  PurchaseAudit audit{.goods = std::move(goods), .exact = false};
  double sold = 0;
  for (const auto& [id, coins] : spent) {
    const ChristmasActivityShopRow row = ChristmasActivityShopReps().GetByPK(id);
    if (!row || row.ItemType() != item_type) continue;
    audit.paid += coins;
    sold += CountAt(coins, row.NeedNum(), audit.goods, audit) * row.ItemNum();
  }
  const double came = LedgerSum(now, currency, "got", reason);
  audit.bought = audit.paid;
  if (sold > came + 0.01) {
    audit.faults.push_back(
        fmt::format("the Christmas shop sold {} {}, but {} came", sold, currency, came));
  }
  return audit;
}

// The exchange's pieces, each paid a whole number of times at its offer's price; the house's
// audit counts them among the pieces held.
PurchaseAudit ExchangePieces(const std::map<int, double>& spent) {
  PurchaseAudit audit{.goods = "the festival exchange's pieces"};
  for (const auto& [id, coins] : spent) {
    if (id <= 0) continue;
    audit.paid += coins;
    for (const FestivalChessExchangeShopRow row : FestivalChessExchangeShopPoReps()) {
      if (row.ItemType() != 3 || row.BuildingSystemFurnitureId() != id) continue;
      audit.bought += CountAt(coins, row.NeedNum(), fmt::format("piece {}", id), audit) *
                      static_cast<double>(row.NeedNum());
      break;
    }
  }
  return audit;
}

// The Christmas shop's pieces, each paid a whole number of times at its row's price.
PurchaseAudit ChristmasShopPieces(const std::map<int, double>& spent) {
  PurchaseAudit audit{.goods = "the Christmas shop's pieces"};
  for (const auto& [id, coins] : spent) {
    const ChristmasActivityShopRow row = ChristmasActivityShopReps().GetByPK(id);
    if (!row || row.ItemType() != 2) continue;
    audit.paid += coins;
    audit.bought += CountAt(coins, row.NeedNum(),
                            fmt::format("piece {}", row.BuildingSystemFurnitureId()), audit) *
                    static_cast<double>(row.NeedNum());
  }
  return audit;
}

}  // namespace

std::map<int, int> PiecesBoughtWithTokens(const PrefTable& now) {
  std::map<int, int> pieces;
  PurchaseAudit ignored;
  for (const auto& [id, coins] : SpentByItem(now, "festival", "redeem")) {
    if (id <= 0) continue;
    for (const FestivalChessExchangeShopRow row : FestivalChessExchangeShopPoReps()) {
      if (row.BuildingSystemFurnitureId() != id || row.NeedNum() <= 0) continue;
      pieces[id] +=
          static_cast<int>(std::round(coins / row.NeedNum())) * std::max(row.ItemNum(), 1);
      break;
    }
  }
  for (const auto& [id, coins] : SpentByItem(now, "christmas", ChristmasCoinReason::Shop)) {
    const ChristmasActivityShopRow row = ChristmasActivityShopReps().GetByPK(id);
    if (!row || row.ItemType() != 2 || row.NeedNum() <= 0) continue;
    pieces[row.BuildingSystemFurnitureId()] +=
        static_cast<int>(std::round(coins / row.NeedNum())) * row.ItemNum();
  }
  return pieces;
}

std::vector<PurchaseAudit> AuditActivitySpending(const PrefTable& start, const PrefTable& now) {
  const std::map<int, double> festival = SpentByItem(now, "festival", "redeem");
  const std::map<int, double> christmas = SpentByItem(now, "christmas", ChristmasCoinReason::Shop);
  return {MakeUps(start, now, "the sign-in week's make-ups", DiamondReason::SevenSignRepair,
                  KeyOf(Values::UsedRepairCount), KeyOf(Values::CurSignKey),
                  GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond),
          MakeUps(start, now, "Christmas's make-ups", DiamondReason::ChristmasActivitySignRepair,
                  KeyOf(Values::ActivityChristmasUsedRepairCount), "ActivityChristmasWindow",
                  kChristmasMakeUpDiamonds),
          Dice(start, now),
          FestivePiecesBought(start, now),
          Balance(start, now, "festival coins held", "festival", KeyOf(Values::FestivalCoin),
                  KeyOf(Values::CurChessKey)),
          Balance(start, now, "Christmas coins held", "christmas", KeyOf(Values::ChristmasCoinNum),
                  "ActivityChristmasWindow"),
          Balance(start, now, "card points held", "cardpoints",
                  KeyOf(Values::CollectionCardSystemExchangePoint), "CollectionCardLastActivityID"),
          ExchangedGoods(now, kExchangeGoods[0], festival),
          ExchangedGoods(now, kExchangeGoods[1], festival),
          ExchangedGoods(now, kExchangeGoods[2], festival),
          ExchangePieces(festival),
          ChristmasShopGoods(now, 0, "the Christmas shop's coins", "coins",
                             GoldReason::ChristmasActivity, christmas),
          ChristmasShopGoods(now, 1, "the Christmas shop's diamonds", "diamonds",
                             DiamondReason::ChristmasActivity, christmas),
          ChristmasShopPieces(christmas)};
}

}  // namespace doorstep
