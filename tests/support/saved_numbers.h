#pragma once

#include <string>
#include <string_view>

#include "platform/storage/prefs_file.h"

namespace doorstep {

// A saved value as a number, whatever its kind; absent or not a number is 0.
double SavedNumber(const PrefTable& values, const std::string& key);
// A saved text, or none where the value is absent or not a text.
const std::string* SavedText(const PrefTable& values, const std::string& key);

// What the ledger of `keep-ledger` holds of a currency ("coins", "diamonds" or "decoration") moved
// one way ("spent" or "got") under a reason.
double LedgerSum(const PrefTable& values, std::string_view currency, std::string_view side,
                 std::string_view reason);

}  // namespace doorstep
