#include "playtest/ledger.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "economy/token_changes.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "platform/base/per_run.h"
#include "platform/storage/prefs.h"

namespace doorstep {
namespace {

// The analytics names of a change, as the currencies report it: the amount, then the reason.
struct Currency {
  std::string_view name;
  std::string_view gain;
  std::string_view loss;
  std::string_view amount;
};

constexpr Currency kCurrencies[] = {
    {"coins", "gold_get:", "gold_Consume:", "gold_change_amount"},
    {"diamonds", "diamond_get:", "diamond_consume:", "diamond_change_amount"},
    // The decoration coins' amounts go under the diamonds' name.
    {"decoration", "decorationCoin_get:", "decorationCoin_consume:", "diamond_change_amount"},
    {"experience", "renterexp_get:", "renterexp_consume:", "renterexp_change_amount"},
};

void AddToLedger(const std::string& key, double amount) {
  const double sum = TryParseDouble(Prefs::GetString(key)).value_or(0) + amount;
  Prefs::SetString(key, fmt::format("{}", sum));
}

// The festival coins, Christmas coins and card points, whose owners tell their changes
// themselves; a purchase is kept by what it bought too, "…:spent:redeem:59".
void NoteToken(const TokenChange& change) {
  if (change.amount == 0) return;
  std::string key = fmt::format("{}{}:{}:{}", kLedgerPrefix, change.currency,
                                change.amount < 0 ? "spent" : "got", change.reason);
  if (change.item != 0) key += fmt::format(":{}", change.item);
  AddToLedger(key, std::abs(change.amount));
}

// Reads a change as its two events come.
struct Reader {
  void Note(const DesignEvent& event);

  bool started = false;
  std::string_view currency;  // Of an amount whose reason is the next event.
  std::string_view side;
  double amount = 0;
};

void Reader::Note(const DesignEvent& event) {
  // Pieces thrown away from the backpack: "ledger:furniture:thrown:ID" holds how many.
  constexpr std::string_view kThrown = "furniture_delete:";
  if (event.name.starts_with(kThrown)) {
    const std::string key = fmt::format("{}furniture:thrown:{}", kLedgerPrefix,
                                        std::string_view(event.name).substr(kThrown.size()));
    AddToLedger(key, event.value.value_or(0));
    return;
  }
  for (const Currency& currency : kCurrencies) {
    for (const std::string_view side : {currency.gain, currency.loss}) {
      if (!event.name.starts_with(side)) continue;
      const std::string_view rest = std::string_view(event.name).substr(side.size());
      if (rest == currency.amount) {
        this->currency = currency.name;
        this->side = side == currency.loss ? "spent" : "got";
        amount = event.value.value_or(0);
      } else if (rest.starts_with("reason:") && this->currency == currency.name) {
        const std::string key =
            fmt::format("{}{}:{}:{}", kLedgerPrefix, currency.name, this->side, rest.substr(7));
        AddToLedger(key, amount);
        this->currency = {};
      }
    }
  }
}

}  // namespace

void KeepLedgerInSavedGame() {
  if (std::exchange(PerRun<Reader>().started, true)) return;
  // Whichever of the run's parts goes first at its end, the listener finds no reader then.
  Analytics::Made().Add(Owner::Run(), [](const DesignEvent& event) {
    if (Reader* reader = PerRunIfMade<Reader>()) reader->Note(event);
  });
  TokenChanged().Add(Owner::Run(), [](const TokenChange& change) {
    if (PerRunIfMade<Reader>()) NoteToken(change);
  });
}

}  // namespace doorstep
