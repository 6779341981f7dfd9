#include "support/activity_audit.h"

#include <regex>

#include <fmt/format.h>
#include "config/global_config.h"
#include "economy/currency_reasons.h"
#include "events/festivals/christmas/christmas_rules.h"
#include "platform/base/assets.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/codecs.h"
#include "save/values/minigames.h"
#include "support/saved_numbers.h"
#include "tables/facility.h"
#include "tables/facility_furniture_activity.h"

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

}  // namespace

std::vector<PurchaseAudit> AuditActivitySpending(const PrefTable& start, const PrefTable& now) {
  return {MakeUps(start, now, "the sign-in week's make-ups", DiamondReason::SevenSignRepair,
                  KeyOf(Values::UsedRepairCount), KeyOf(Values::CurSignKey),
                  GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond),
          MakeUps(start, now, "Christmas's make-ups", DiamondReason::ChristmasActivitySignRepair,
                  KeyOf(Values::ActivityChristmasUsedRepairCount), "ActivityChristmasWindow",
                  kChristmasMakeUpDiamonds),
          Dice(start, now), FestivePiecesBought(start, now)};
}

}  // namespace doorstep
