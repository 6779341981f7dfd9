#include "characters/grid/a_star.h"

#include <algorithm>
#include <utility>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

using Note = SearchField::Note;

constexpr const auto& kStepX = SearchField::kStepX;
constexpr const auto& kStepY = SearchField::kStepY;
constexpr std::array<int, 8> kStepCosts = [] {
  std::array<int, 8> costs{};
  for (size_t k = 0; k < costs.size(); ++k) {
    costs[k] =
        kStepX[k] != 0 && kStepY[k] != 0 ? AStar::MOVE_DIAGONAL_COST : AStar::MOVE_STRAIGHT_COST;
  }
  return costs;
}();

int OctileCost(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return AStar::MOVE_DIAGONAL_COST * std::min(dx, dy) +
         AStar::MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

}  // namespace

AStar& AStar::Instance() { return PerRun<AStar>(); }

bool AStar::Search(MapGrid& grid, GridNode* start, GridNode* end) {
  if (!start || !end) return false;
  if (grid.GetCachePath(*start, *end, path_)) return true;
  ++search_count_;

  SearchField& field = grid.Field();
  // A node added since the neighbours were last refreshed has none yet, and nothing leads to it.
  const auto known = [&](const GridNode* node) {
    return !field.nodes.empty() && field.nodes[field.Index(node->x, node->y)] == node;
  };
  if (!known(start) || !known(end)) {
    if (start != end) return false;
    path_.assign(1, start);
  } else {
    const uint32_t from = field.Index(start->x, start->y);
    const uint32_t to = field.Index(end->x, end->y);
    if (!Run(field, from, to)) return false;
    path_.clear();
    for (uint32_t cell = to;; cell -= field.step_offsets[field.notes[cell].came_by_step]) {
      path_.push_back(field.nodes[cell]);
      if (cell == from) break;
    }
    std::ranges::reverse(path_);
  }
  grid.TryCachePath(*start, *end, path_);
  return true;
}

// This takes some hundred thousand steps a path, so it works on the field's plain array and on
// locals that stay in registers, and it gathers the neighbours that a step improves without a
// branch: one that goes either way at random costs more than the rest of the test.
bool AStar::Run(SearchField& field, uint32_t start, uint32_t end) {
  if (++field.stamp > Note::kLastStamp) field.Reset(), field.stamp = 1;
  for (auto& bucket : open_list_) bucket.clear();

  Note* const notes = field.notes.data();
  const uint32_t stamp = field.stamp;
  const std::array<int32_t, 8> offsets = field.step_offsets;
  const int end_x = field.Column(end);
  const int end_y = field.Row(end);
  uint32_t found = 0;  // The next open_order.
  size_t lowest_f_cost = OctileCost(field.Column(start) - end_x, field.Row(start) - end_y);
  size_t taken = 0;  // From the lowest total's bucket.

  const auto open = [&](uint32_t cell, int x, int y, uint32_t step, int g_cost)
      __attribute__((always_inline)) {
    Note& note = notes[cell];
    const bool first_time = note.Stamp() != stamp;
    note.closed = 0;  // Only open cells are improved on.
    note.open_order = first_time ? found : note.open_order;
    found += first_time;
    note.mark = Note::Mark(stamp, g_cost);
    note.came_by_step = step;

    const size_t f_cost = g_cost + OctileCost(x - end_x, y - end_y);
    std::vector<uint64_t>& bucket = open_list_[f_cost % kBuckets];
    const size_t first = f_cost == lowest_f_cost ? taken : 0;
    bucket.push_back(Entry(note.open_order, cell));
    uint64_t* entries = bucket.data();
    for (size_t i = bucket.size() - 1; i > first && entries[i - 1] > entries[i]; --i) {
      std::swap(entries[i - 1], entries[i]);
    }
  };
  const auto take_best = [&]() __attribute__((always_inline))->uint32_t {
    for (size_t tried = 0; tried < kBuckets; ++tried, ++lowest_f_cost) {
      std::vector<uint64_t>& bucket = open_list_[lowest_f_cost % kBuckets];
      const uint64_t* entries = bucket.data();
      for (const size_t size = bucket.size(); taken < size;) {
        const auto cell = static_cast<uint32_t>(entries[taken++]);
        if (!notes[cell].closed) {
          notes[cell].closed = 1;
          return cell;
        }
      }
      bucket.clear();
      taken = 0;
    }
    return UINT32_MAX;
  };

  open(start, field.Column(start), field.Row(start), 0, 0);
  for (uint32_t current = take_best(); current != end; current = take_best()) {
    if (current == UINT32_MAX) return false;
    const int x = field.Column(current);
    const int y = field.Row(current);
    const int g_cost = notes[current].Cost();
    const uint32_t straight = Note::Mark(stamp, g_cost + MOVE_STRAIGHT_COST);
    const uint32_t diagonal = Note::Mark(stamp, g_cost + MOVE_DIAGONAL_COST);
    std::array<uint8_t, 8> better;
    size_t count = 0;
    for (size_t k = 0; k < offsets.size(); ++k) {
      better[count] = static_cast<uint8_t>(k);
      // A closed cell has its best cost already, so this leaves it alone.
      count += notes[current + offsets[k]].mark <
               (kStepCosts[k] == MOVE_DIAGONAL_COST ? diagonal : straight);
    }
    for (size_t i = 0; i < count; ++i) {
      const size_t k = better[i];
      open(current + offsets[k], x + kStepX[k], y + kStepY[k], k, g_cost + kStepCosts[k]);
    }
  }
  return true;
}

}  // namespace doorstep
