#pragma once

#include <optional>
#include <string_view>

namespace doorstep::DebugRules {

struct MonthDay {
  int month = 0;
  int day = 0;
};

// "month.day" for the test sign-in window, which starts in 2022. A day that the month lacks, such
// as 2.30, is no date.
std::optional<MonthDay> ParseSignDate(std::string_view text);

}  // namespace doorstep::DebugRules
