/*
 * Reads a month and a day from two numbers with a dot between them and checks them against the
 * calendar of one fixed year.
 */
#include "shell/debug/debug_rules.h"

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/strings.h"

namespace doorstep::DebugRules {

std::optional<MonthDay> ParseSignDate(std::string_view text) {
  constexpr int kYear = 2022;
  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> month = TryParseInt(Trim(parts[0]));
  const std::optional<int> day = TryParseInt(Trim(parts[1]));
  if (!month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  // The month is known to be from 1 to 12 by now, as DaysInMonth needs. The fixed year is no leap
  // year, so 2.28 passes and 2.29 does not.
  if (*day > DateTime::DaysInMonth(kYear, *month)) return std::nullopt;
  return MonthDay{*month, *day};
}

}  // namespace doorstep::DebugRules
