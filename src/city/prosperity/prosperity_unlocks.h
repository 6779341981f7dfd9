#pragma once

#include <vector>

#include "city/prosperity/prosperity_level_info.h"

namespace doorstep {

// One thing that a level unlocks, as its panels show it. The id is a row of the table that the
// type names, a zone, a district, a system type, or -1 where none is needed.
struct ProsperityUnlock {
  int id = 0;
  ProsperityLevelUnlockType type{};
  bool operator==(const ProsperityUnlock&) const = default;
};

// The small unlocks, in the order in which the pages list them.
std::vector<ProsperityUnlock> NormalUnlocksOf(const ProsperityLevelInfo& info);
// The big ones: a district, a zone, each system, a landlord's room.
std::vector<ProsperityUnlock> SpecialUnlocksOf(const ProsperityLevelInfo& info);

// The levels that the prosperity panel pages through: those reached and the next, and -1 for the
// page that promises more once the last has been reached.
std::vector<int> ProsperityPageLevels(int current_level, int level_count);

// A page's progress: the mean of its conditions' per cent, each held to 0..100; 0 with none.
int ProsperityPageProgress(const std::vector<int>& condition_percents);

// A condition's per cent, as its row shows it: not held to 100, and 0 for a target of 0.
int ProsperityConditionPercent(int value, int target);

}  // namespace doorstep
