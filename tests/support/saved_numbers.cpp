/*
 * Looks up single entries in a table of saved values and gives a fallback, 0 or null, where the
 * key is absent. LedgerSum only builds a key and leaves the rest to SavedNumber.
 */
#include "support/saved_numbers.h"

#include <fmt/format.h>

#include "platform/base/strings.h"
#include "playtest/ledger.h"

namespace doorstep {

double SavedNumber(const PrefTable& values, const std::string& key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return 0;
  if (const auto* text = std::get_if<std::string>(&entry->second)) {
    return TryParseDouble(*text).value_or(0);
  }
  if (const float* real = std::get_if<float>(&entry->second)) return *real;
  // std::get throws if the value holds a kind other than the three handled here.
  return std::get<int>(entry->second);
}

const std::string* SavedText(const PrefTable& values, const std::string& key) {
  const auto entry = values.find(key);
  // The pointer is into `values` and lasts only as long as that entry.
  return entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
}

double LedgerSum(const PrefTable& values, std::string_view currency, std::string_view side,
                 std::string_view reason) {
  return SavedNumber(values, fmt::format("{}{}:{}:{}", kLedgerPrefix, currency, side, reason));
}

}  // namespace doorstep
