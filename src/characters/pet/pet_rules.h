// The arithmetic of a pet's day: its windows and its lives.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "characters/role_state_data.h"
#include "tables/enums.h"

namespace doorstep {

// Whether a list of a table's row, or any other, holds the value.
template <class List, class T>
bool Lists(const List& list, const T& value) {
  for (const auto& entry : list) {
    if (entry == value) return true;
  }
  return false;
}

// "2200 600|1200 1300" as windows in minutes of the day; "none" or "" as none.
std::vector<RoleStateData::TimeData> ParsePetWindows(std::string_view windows);
bool InAnyWindow(const std::vector<RoleStateData::TimeData>& windows, int64_t minute);

// The traits that a pet plays alone: its own, less those that take its tenant, in order.
std::vector<EPetAttribute> TraitsAlone(const std::vector<EPetAttribute>& all,
                                       const std::vector<EPetAttribute>& with_tenant);

// Lives are refilled on the first look of each game day; day 0 is the game's very first.
bool LivesAreStale(int64_t today, int64_t refreshed_on);

}  // namespace doorstep
