// The arithmetic of building missions: which group the next daily commission comes from, which of
// its missions may come, what a second of the audit does to a mission, and what a score pays.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cloud/building_mission_info.h"
#include "platform/base/date_time.h"

namespace doorstep {

// One turn of the rotation: (group, days in a row).
struct GroupTurn {
  int group = 0;
  int count = 0;
};

// The group of the hand-out after `total_refresh_count` of them, and the count to store with it.
// Past the last turn it starts again at the first; with no turns the group is 0.
GroupTurn NextMissionGroup(const std::vector<GroupTurn>& loop, int total_refresh_count);

// The ids of a group that may be handed out: those never handed out, or all of them once every one
// has been, less those in progress.
std::vector<int> MissionPool(const std::vector<int>& group, const std::vector<int>& handed_out,
                             const std::vector<int>& in_progress);

// What the audit sees of the world.
struct MissionAuditWorld {
  bool activity_running = false;  // a running, non-festival building-mission activity
  std::string_view activity_key;  // the key saved for that activity
  DateTime now;
};

// What the audit sees of a mission's row.
struct MissionAuditRow {
  int party_seconds = 600;
  bool daily = true;
};

// What one audit does to a mission: nothing, a new state, or drop it.
struct MissionAuditStep {
  std::optional<MissionState> state;
  bool drop = false;
};
MissionAuditStep AuditMission(const BuildingMissionInfo& mission, const MissionAuditRow& row,
                              const MissionAuditWorld& world);

// The festival window's end in a "start|end" text, or none when it does not parse.
std::optional<DateTime> MissionWindowEnd(std::string_view mission_time);
std::optional<DateTime> MissionWindowStart(std::string_view mission_time);

// The income that prices a mission's coins: one minute of the highest district's, at least 100.
int MissionIncomePerMinute(int one_minute_income);

// Coins for `hundredths` of a minute, times `units`, in single precision and truncated, as shown
// and as paid.
int MissionCoins(int hundredths, int income_per_minute, int units = 1);

}  // namespace doorstep
