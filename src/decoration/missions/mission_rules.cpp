/*
 * Pure functions that work out the daily rotation, the audit of one mission and the coin prices
 * from their arguments alone. They keep no state and leave their input as it was, so storing the
 * returned count and applying the returned audit step is up to the caller. The rotation names a
 * group, and the pool then narrows a group to the ids on offer.
 */
#include "decoration/missions/mission_rules.h"

#include <algorithm>

#include "platform/base/strings.h"

namespace doorstep {

GroupTurn NextMissionGroup(const std::vector<GroupTurn>& loop, int total_refresh_count) {
  int sum = 0;
  // With turns (1, 2) and (2, 1), totals 0 and 1 give group 1, total 2 gives group 2, and total 3
  // starts over at group 1 with a count of 1.
  for (const GroupTurn& turn : loop) {
    sum += turn.count;
    if (sum > total_refresh_count) return {turn.group, total_refresh_count + 1};
  }
  return {loop.empty() ? 0 : loop.front().group, 1};
}

std::vector<int> MissionPool(const std::vector<int>& group, const std::vector<int>& handed_out,
                             const std::vector<int>& in_progress) {
  const auto among = [](const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
  };
  std::vector<int> pool;
  for (const int id : group) {
    if (!among(handed_out, id)) pool.push_back(id);
  }
  if (pool.empty()) pool = group;  // the group starts over
  // Taken out after the restart, so that a new round cannot offer a mission still in progress. The
  // pool may end up empty.
  std::erase_if(pool, [&](int id) { return among(in_progress, id); });
  return pool;
}

MissionAuditStep AuditMission(const BuildingMissionInfo& mission, const MissionAuditRow& row,
                              const MissionAuditWorld& world) {
  using enum MissionState;
  MissionState state = mission.State;
  MissionAuditStep step;
  if (!mission.CloudActivityKey.empty()) {
    if (!world.activity_running || mission.CloudActivityKey != world.activity_key) {
      if (state <= Party) {
        state = Outdated;
      } else if (state == GuestLeave) {
        return {.drop = true};
      }
    }
  } else if (state <= Dialog) {
    state = Outdated;
  }
  // Tests the state as just revised above. A party begun at 12:00:00 with 600 seconds finishes at
  // the first audit after 12:10:00, and OutdatedTime is not looked at while it lasts.
  if (state == Party) {
    if (world.now > mission.BeginPartyTime.AddSeconds(row.party_seconds)) state = Finish;
  } else if (!row.daily && mission.OutdatedTime && world.now > *mission.OutdatedTime) {
    state = Outdated;
  }
  if (state != mission.State) step.state = state;
  return step;
}

namespace {

std::optional<DateTime> WindowPart(std::string_view mission_time, std::size_t part) {
  const std::vector<std::string> parts = Split(mission_time, '|');
  if (parts.size() <= part) return std::nullopt;
  return DateTime::TryParseExact(parts[part], "yyyy-MM-dd HH:mm:ss");
}

}  // namespace

std::optional<DateTime> MissionWindowStart(std::string_view mission_time) {
  return WindowPart(mission_time, 0);
}

std::optional<DateTime> MissionWindowEnd(std::string_view mission_time) {
  return WindowPart(mission_time, 1);
}

int MissionIncomePerMinute(int one_minute_income) { return std::max(one_minute_income, 100); }

int MissionCoins(int hundredths, int income_per_minute, int units) {
  // 150 hundredths at an income of 100 for 2 units make 1.5 * 100 * 2 = 300 coins.
  const float minutes = static_cast<float>(hundredths) * 0.01f;
  return static_cast<int>(minutes * static_cast<float>(income_per_minute) *
                          static_cast<float>(units));
}

}  // namespace doorstep
