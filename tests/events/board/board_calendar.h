// The board's weeks on the tests' calendar, for a server of CalendarTest's.
#pragma once

#include <string_view>

namespace doorstep {

// A week's board every fortnight from 4 January 2027, announced a day ahead, from any level.
inline constexpr std::string_view kBoardRule = R"({"epoch": "2027-01-04", "cycleDays": 14,
  "slots": [{"type": "Chess", "levelLimit": 0, "firstDay": 0, "days": 7, "coming": 1}]})";

// The Spring Festival's board from 4 to 10 January 2027, announced a day ahead.
inline constexpr std::string_view kFestivalBoardRule = R"({"epoch": "2027-01-04", "cycleDays": 14,
  "slots": [], "dated": [{"type": "Chess", "levelLimit": 0, "festival": "SpringFestival",
  "date": "2027-01-04~2027-01-10", "coming": 1}]})";

}  // namespace doorstep
