// The calendar of activities: a rule that repeats for ever, and the schedule file that the game
// reads, written from it for the day of each request.
#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/time_text.h"

namespace doorstep::server {

// A day of the game's calendar, which runs in UTC+8 wherever the server stands.
using Day = std::chrono::sys_days;

// How far ahead the schedule looks: an occurrence is listed once it is announced on one of this
// many days, today the first.
inline constexpr int kScheduleHorizonDays = 56;

// The activity types as the game names them; a slot must name one.
inline constexpr std::string_view kActivityTypes[] = {
    "None", "Up", "Chess", "SevenSign", "FacePuzzle", "BuildingMission", "MusicDay",
};

// One activity that comes back every cycle.
struct ScheduleSlot {
  std::string type;
  int level_limit = 0;
  int first_day = 0;  // From the cycle's start, which is day 0.
  int days = 1;
  int coming = 0;        // Days on which it is announced before its first.
  std::string festival;  // Empty for none.
};

// An activity on dates of its own, such as a festival's edition, once. Its `first_day` and `days`
// are unused.
struct DatedSlot {
  ScheduleSlot slot;
  Day first{};
  Day last{};  // Inclusive.
};

// Occurrence k of a slot starts on epoch + k × cycle + its first day, for every k. A dated window
// stands in for every occurrence of its type whose window, announcement included, meets its own,
// so that the two never run at once.
struct ScheduleRule {
  Day epoch{};
  int cycle_days = 1;
  std::vector<ScheduleSlot> slots;
  std::vector<DatedSlot> dated;
};

struct Occurrence {
  const ScheduleSlot* slot;
  Day announced;
  Day first;
  Day last;  // Inclusive.
};

Day GameDay(Time time);

// Throws std::runtime_error naming the fault: a slot of an unknown type, one longer than its
// cycle, a festival without a skin among `festival_skins`, two windows of one type (announcement
// included) that overlap or touch, in any cycle or among the dated ones, a dated window whose
// "date" is not "first~last", or a field missing or out of its range.
ScheduleRule ReadScheduleRule(const nlohmann::json& json,
                              const std::set<std::string, std::less<>>& festival_skins);

// Every occurrence that ends today or later and is announced within the horizon, by first day,
// and in the rule's order on one day.
std::vector<Occurrence> OccurrencesFrom(const ScheduleRule& rule, Day today);

// Whether a path below the content root names the schedule file.
bool IsScheduleFile(std::string_view name);
// The schedule file's body for the game's day at `now`.
std::string ScheduleFile(const ScheduleRule& rule, Time now);

}  // namespace doorstep::server
