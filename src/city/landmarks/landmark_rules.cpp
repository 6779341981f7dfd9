/*
 * Works out coin pools, rates, reward thresholds and collection layout from the arguments alone,
 * keeping no state.
 */
#include "city/landmarks/landmark_rules.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace doorstep {

int LandMarkPoolAfterVisit(int pool, int addition, int capacity) {
  // A pool already above capacity is kept, not cut down. Below it, 95 plus 10 with a capacity of
  // 100 gives 100, and a negative addition counts as 0.
  if (pool >= capacity) return pool;
  return std::min(pool + std::max(addition, 0), capacity);
}

std::map<std::string, int> ParseLandMarkRates(std::string_view data) {
  std::map<std::string, int> rates;
  const std::optional<Json> json = Json::TryParse(data);
  if (!json || !json->IsObject()) return rates;
  for (const auto& [key, value] : json->Members()) {
    // A value that is not an integer is kept as 0, unlike a missing key, for which LandMarkRate
    // gives nothing.
    rates[key] = value.IsInt() ? value.AsInt() : 0;
  }
  return rates;
}

std::optional<float> LandMarkRate(const std::map<std::string, int>& rates, int land_mark_id) {
  const auto found = rates.find(std::to_string(land_mark_id) + "_Android");
  if (found == rates.end()) return std::nullopt;
  // Rates are stored in tenths: 125 under "3_Android" gives 12.5 for landmark 3.
  return static_cast<float>(found->second) / 10.0f;
}

std::vector<int> ReachedLandMarks(int total, const std::vector<RenterExpRewardStep>& thresholds) {
  std::vector<int> reached;
  for (const RenterExpRewardStep& step : thresholds) {
    if (total >= step.need_exp && step.land_mark_id > 0) reached.push_back(step.land_mark_id);
  }
  return reached;
}

int LandMarkNeedExp(int land_mark_id, const std::vector<RenterExpRewardStep>& thresholds) {
  int need = 0;
  for (const RenterExpRewardStep& step : thresholds) {
    // If several steps name the landmark, the last one wins; with none the answer is 0.
    if (step.land_mark_id == land_mark_id) need = step.need_exp;
  }
  return need;
}

float CollectionBarFill(int total, int max_exp) {
  // Shows a full bar and avoids dividing by zero.
  if (max_exp <= 0) return 1.0f;
  return std::clamp(static_cast<float>(total) / static_cast<float>(max_exp), 0.0f, 1.0f);
}

// Rounds up, with at least one line; columns must not be 0. Nine cells in 4 columns give 8 / 4 + 1
// = 3 lines, and so 3 filler cells.
int CollectionLineCount(int cells, int columns) { return std::max(cells - 1, 0) / columns + 1; }

int CollectionFillerCells(int cells, int columns) {
  return CollectionLineCount(cells, columns) * columns - cells;
}

}  // namespace doorstep
