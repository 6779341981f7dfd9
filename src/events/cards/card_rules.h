// The arithmetic of the collection cards: plain functions of numbers and dates, with no season or
// saved game behind them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/base/date_time.h"

namespace doorstep {

inline constexpr int kPackStars = 5;

// The star of a pack's second fragment for a draw `r` of 0 to 99: the first star at which the
// running sum of the chances reaches `r`, else the last. So r = 0 always gives star 1.
int SecondFragmentStar(std::span<const int> chances, int r);

// What an unopened pack of this star is worth outside a season: 10, 20, 35, 60 or 100 diamonds.
int PackDiamonds(int star);

// "yyyy/MM/dd yyyy/MM/dd", both days included: 00:00 of the first and 00:00 of the day after the
// last. None when the text is not two such dates.
std::optional<std::pair<DateTime, DateTime>> ParseSeasonWindow(std::string_view text);

// Whether `now` lies in the window, both ends included.
inline bool InWindow(DateTime start, DateTime end, DateTime now) {
  return start <= now && now <= end;
}

// How long to wait before the time left is written again: it reads in days and hours, hours and
// minutes, or minutes and seconds, so an hour and a second, a minute and a second, or a second.
double SecondsUntilNextRewrite(TimeSpan left);

}  // namespace doorstep
