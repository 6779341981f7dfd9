#include "support/activity_audit.h"

#include <regex>

#include <fmt/format.h>
#include "config/global_config.h"
#include "economy/currency_reasons.h"
#include "events/festivals/christmas/christmas_rules.h"
#include "platform/base/assets.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "support/saved_numbers.h"

namespace doorstep {
namespace {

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
  if (!SameText(start, now, "CurChessKey") ||
      SavedNumber(start, "LastResetDiceTime") != SavedNumber(now, "LastResetDiceTime")) {
    return audit;
  }
  const double extra =
      SavedNumber(now, "AlreadyAddNumToday") - SavedNumber(start, "AlreadyAddNumToday");
  audit.bought = std::min(audit.paid, extra * DiePrice());
  if (audit.paid > extra * DiePrice() + 0.01) {
    audit.faults.push_back(
        fmt::format("{} diamonds paid for dice, at {} each, but {} extra dice came", audit.paid,
                    DiePrice(), extra));
  }
  return audit;
}

}  // namespace

std::vector<PurchaseAudit> AuditActivitySpending(const PrefTable& start, const PrefTable& now) {
  return {MakeUps(start, now, "the sign-in week's make-ups", DiamondReason::SevenSignRepair,
                  "UsedRepairCount", "CurSignKey",
                  GlobalConfig::Instance().GetActivitySignConfig().resign_custom_diamond),
          MakeUps(start, now, "Christmas's make-ups", DiamondReason::ChristmasActivitySignRepair,
                  "ActivityChristmas_UsedRepairCount", "ActivityChristmasWindow",
                  kChristmasMakeUpDiamonds),
          Dice(start, now)};
}

}  // namespace doorstep
