/*
 * Turns distances and sizes into grades from 0 to 2, and builds the random picture lists that a
 * level plays with. Height and size share one walk through a list of thresholds, and TotalGrade
 * joins two part grades. PickSubset strikes the look-alikes of each chosen picture before it draws
 * again, and BuildCycle takes such a subset and gives its entries their sizes. Nothing is kept
 * between calls.
 */
#include "events/face_puzzle/play/face_grading.h"

#include <algorithm>
#include <cmath>

#include "core/util/engine_helper.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

namespace doorstep::face_puzzle {

// The comparison is strict, so a distance equal to a threshold earns the better grade: with [50,
// 10], 60 gives 0, 50 gives 1 and 10 gives 2. In rising order, [10, 50], a distance of 30 would
// already stop at index 0.
int GradeByChecks(float distance, std::span<const float> checks) {
  for (size_t i = 0; i < checks.size(); ++i) {
    if (distance > checks[i]) return static_cast<int>(i);
  }
  return static_cast<int>(checks.size());
}

int PositionGrade(bool below_outline, float distance, std::span<const float> checks) {
  return below_outline ? 0 : GradeByChecks(distance, checks);
}

int ScaleGrade(float scale, std::span<const float> checks) {
  return GradeByChecks(std::abs(scale - 1), checks);
}

int StyleGrade(bool correct) { return correct ? 2 : 0; }

int TotalGrade(int first, int second) {
  // A sum of 4 means 2 and 2 only while no part exceeds 2, so a threshold list may hold at most
  // two values; 3 and 1 would pass here as well.
  if (first + second == 4) return 2;
  return first != 0 && second != 0 ? 1 : 0;
}

Groups ParseGroups(std::span<const std::string> texts) {
  Groups groups;
  for (const std::string& text : texts) {
    groups.push_back(SplitValidInts(text, ','));
  }
  return groups;
}

namespace {

bool Holds(const std::vector<int>& group, int index) {
  return std::ranges::find(group, index) != group.end();
}

// The first group that holds the picture, or none.
const std::vector<int>* GetGroup(const Groups& groups, int index) {
  const auto group =
      std::ranges::find_if(groups, [index](const std::vector<int>& g) { return Holds(g, index); });
  return group == groups.end() ? nullptr : &*group;
}

// The picture goes from the candidates, and its look-alikes with it.
void Filter(std::vector<int>& candidates, const Groups& groups, int index) {
  const std::vector<int>* group = GetGroup(groups, index);
  if (!group) {
    std::erase(candidates, index);
    return;
  }
  std::erase_if(candidates, [&](int c) { return Holds(*group, c); });
}

float GetRandomScale(std::span<const float> wrong) {
  return wrong.empty() ? 1.f : wrong[Random::Range(0, static_cast<int>(wrong.size()))];
}

}  // namespace

std::vector<int> PickSubset(int pictures, int correct, const Groups& groups, int count) {
  std::vector<int> candidates;
  for (int i = 0; i < pictures; ++i) {
    if (i != correct) candidates.push_back(i);
  }
  std::vector<int> subset{correct};
  // The correct picture's look-alikes go before the first draw: of 5 pictures with 1 correct and a
  // group 1,3, the draws choose among 0, 2 and 4.
  Filter(candidates, groups, correct);
  // Too few unlike pictures for the count: the choice is shorter rather than a draw from nothing.
  for (int drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
    const int pick = Random::Pick(candidates);
    subset.push_back(pick);
    Filter(candidates, groups, pick);
  }
  Engine_Helper::Shuffle(subset);
  for (int index : subset) LogDebug("FacePuzzle subset {}", index);
  return subset;
}

std::vector<PictureScale> BuildCycle(std::span<const int> subset, int correct,
                                     const CycleCounts& counts, std::span<const float> wrong) {
  std::vector<PictureScale> cycle;
  for (int picture : subset) {
    const int times = picture == correct ? counts.per_correct : counts.per_other;
    for (int i = 0; i < times; ++i) cycle.push_back({picture, 0});
  }
  // Sizes are given out in list order below, so this shuffle decides which of the other pictures
  // come at their own size.
  Engine_Helper::Shuffle(cycle);
  const int others = static_cast<int>(subset.size()) - 1;
  // The cast rounds down: 3 others with one entry each at a share of 0.5 make 1.5, so 1 entry
  // keeps size 1. The count of others relies on the subset holding the correct picture once.
  const int others_at_size = static_cast<int>(counts.others_at_size * others * counts.per_other);
  int correct_seen = 0;
  int others_seen = 0;
  for (PictureScale& entry : cycle) {
    const bool at_size = entry.picture == correct ? correct_seen++ < counts.correct_at_size
                                                  : others_seen++ < others_at_size;
    entry.scale = at_size ? 1.f : GetRandomScale(wrong);
  }
  // Without a second shuffle the entries at their own size would come ahead of the resized ones of
  // their kind.
  Engine_Helper::Shuffle(cycle);
  for (size_t i = 0; i < cycle.size(); ++i) {
    LogDebug("FacePuzzle cycle {}||{}||{}", i, cycle[i].picture, cycle[i].scale);
  }
  return cycle;
}

}  // namespace doorstep::face_puzzle
