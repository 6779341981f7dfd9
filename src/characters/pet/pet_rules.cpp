/*
 * Turns the pet table's text and lists, and the game's day count, into plain answers, keeping no
 * state of its own.
 */
#include "characters/pet/pet_rules.h"

#include <algorithm>

#include "core/session/time_data.h"
#include "core/util/ut_helper.h"

namespace doorstep {

std::vector<RoleStateData::TimeData> ParsePetWindows(std::string_view windows) {
  std::vector<RoleStateData::TimeData> list;
  if (windows.empty() || windows == "none") return list;
  for (const auto [begin, end] : UT_Helper::ParseVectorInt2List(windows, '|')) {
    // A window over midnight stays one entry, its begin larger than its end: "2200 600" gives 1320
    // and 360.
    list.push_back({.begin_time = MinutesOfDay(begin), .end_time = MinutesOfDay(end)});
  }
  return list;
}

bool InAnyWindow(const std::vector<RoleStateData::TimeData>& windows, int64_t minute) {
  return std::ranges::any_of(windows, [&](const RoleStateData::TimeData& window) {
    return RoleStateData::InTimeRange(minute, window.begin_time, window.end_time);
  });
}

std::vector<EPetAttribute> TraitsAlone(const std::vector<EPetAttribute>& all,
                                       const std::vector<EPetAttribute>& with_tenant) {
  std::vector<EPetAttribute> alone;
  for (const EPetAttribute trait : all) {
    if (!Lists(with_tenant, trait)) alone.push_back(trait);
  }
  return alone;
}

bool LivesAreStale(int64_t today, int64_t refreshed_on) {
  // Any other day counts, not just a later one: refreshed on day 4, lives are stale on day 5 and
  // on day 3.
  return today != 0 && today != refreshed_on;
}

}  // namespace doorstep
