/*
 * Keeps a race's count between 0 and its last threshold, and reports which thresholds each
 * addition crosses.
 */
#include "events/activities/up/up_core.h"

#include <algorithm>

#include "events/activities/cloud_activity_hooks.h"

namespace doorstep {

UpCore::UpCore(std::vector<int> levels, int count)
    : levels_(std::move(levels)), max_(levels_.empty() ? 0 : levels_.back()) {
  // A saved count above the last threshold is cut to it: 35 against 10, 20, 30 starts at 30,
  // already at the maximum.
  curr_level_ = std::clamp(count, 0, max_);
}

UpCore::Step UpCore::Add(int val) {
  Step step{.before = curr_level_, .after = curr_level_};
  if (IsMax() || val <= 0) return step;
  step.crossed = CrossedThresholds(levels_, curr_level_, curr_level_ + val);
  curr_level_ = std::min(curr_level_ + val, max_);
  step.after = curr_level_;
  return step;
}

int UpCore::CurrIndex() const {
  const auto next =
      std::ranges::find_if(levels_, [this](int level) { return level > curr_level_; });
  // At the maximum no level is greater, so the last position is given; std::max keeps it at 0 for
  // an empty list.
  if (next == levels_.end()) return std::max(0, static_cast<int>(levels_.size()) - 1);
  return static_cast<int>(next - levels_.begin());
}

int UpCore::CurrTarget() const { return levels_.empty() ? 0 : levels_[CurrIndex()]; }

}  // namespace doorstep
