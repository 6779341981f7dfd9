#include "characters/grid/a_star.h"

#include <algorithm>
#include <utility>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

int OctileCost(const MapGrid::SearchCell& a, const MapGrid::SearchCell& b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return AStar::MOVE_DIAGONAL_COST * std::min(dx, dy) +
         AStar::MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

constexpr std::array<int, 8> kStepCosts = [] {
  std::array<int, 8> costs{};
  for (size_t k = 0; k < costs.size(); ++k) {
    costs[k] = MapGrid::kDiagonalSteps[k] ? AStar::MOVE_DIAGONAL_COST : AStar::MOVE_STRAIGHT_COST;
  }
  return costs;
}();

}  // namespace

AStar& AStar::Instance() { return PerRun<AStar>(); }

bool AStar::Search(MapGrid& grid, GridNode* start, GridNode* end) {
  if (!start || !end) return false;
  if (grid.GetCachePath(*start, *end, path_)) return true;

  ++search_count_;
  if (++stamp_ == 0) {
    notes_.assign(notes_.size(), {});
    stamp_ = 1;
  }
  const size_t searchable = grid.SearchableCount();
  // One more for the missing neighbour, which looks closed at no cost, so that no step improves it.
  if (notes_.size() <= searchable) notes_.resize(searchable + 1);
  notes_[searchable].mark = Note::Mark(stamp_, 0);
  for (auto& bucket : open_list_) bucket.clear();

  // A node added since the neighbours were last refreshed has none yet, and nothing leads to it.
  if (start->id >= searchable || end->id >= searchable) {
    if (start != end) return false;
    path_.assign(1, start);
    grid.TryCachePath(*start, *end, path_);
    return true;
  }
  if (!Run(grid, start->id, end->id)) return false;

  path_.clear();
  for (uint32_t node = end->id; node != kNone; node = notes_[node].came_from) {
    path_.push_back(&grid.NodeById(node));
  }
  std::ranges::reverse(path_);
  grid.TryCachePath(*start, *end, path_);
  return true;
}

// This runs some hundred thousand steps a path, so it works on plain arrays and on locals that
// stay in registers, and gathers the neighbours that a step improves without a branch: one that
// goes either way at random costs more than the rest of the test.
bool AStar::Run(const MapGrid& grid, uint32_t start, uint32_t end) {
  const MapGrid::SearchCell* const cells = grid.SearchCells();
  const MapGrid::SearchLinks* const links = grid.Links();
  Note* const notes = notes_.data();
  const uint32_t stamp = stamp_;
  const MapGrid::SearchCell end_cell = cells[end];
  uint32_t found = 0;  // The next open_order.
  size_t lowest_f_cost = OctileCost(cells[start], end_cell);
  size_t taken = 0;  // From the lowest total's bucket.

  const auto open = [&](uint32_t node, uint32_t from, int g_cost) {
    Note& note = notes[node];
    const bool first_time = note.Stamp() != stamp;
    note.closed = 0;  // Only open nodes are improved on.
    note.open_order = first_time ? found : note.open_order;
    found += first_time;
    note.mark = Note::Mark(stamp, g_cost);
    note.came_from = from;

    const size_t f_cost = g_cost + OctileCost(cells[node], end_cell);
    std::vector<uint64_t>& bucket = open_list_[f_cost % kBuckets];
    const size_t first = f_cost == lowest_f_cost ? taken : 0;
    bucket.push_back(Entry(note.open_order, node));
    uint64_t* entries = bucket.data();
    for (size_t i = bucket.size() - 1; i > first && entries[i - 1] > entries[i]; --i) {
      std::swap(entries[i - 1], entries[i]);
    }
  };
  const auto take_best = [&]() -> uint32_t {
    for (size_t tried = 0; tried < kBuckets; ++tried, ++lowest_f_cost) {
      std::vector<uint64_t>& bucket = open_list_[lowest_f_cost % kBuckets];
      const uint64_t* entries = bucket.data();
      for (const size_t size = bucket.size(); taken < size;) {
        const auto node = static_cast<uint32_t>(entries[taken++]);
        if (!notes[node].closed) {
          notes[node].closed = 1;
          return node;
        }
      }
      bucket.clear();
      taken = 0;
    }
    return kNone;
  };

  open(start, kNone, 0);
  for (uint32_t current = take_best(); current != end; current = take_best()) {
    if (current == kNone) return false;
    const int current_g = notes[current].GCost();
    const uint64_t straight = Note::Mark(stamp, current_g + MOVE_STRAIGHT_COST);
    const uint64_t diagonal = Note::Mark(stamp, current_g + MOVE_DIAGONAL_COST);
    const MapGrid::SearchLinks& around = links[current];
    std::array<uint8_t, 8> better;
    size_t count = 0;
    for (size_t k = 0; k < around.size(); ++k) {
      better[count] = static_cast<uint8_t>(k);
      // A closed node has its best cost already, so this leaves it alone.
      count += notes[around[k]].mark < (MapGrid::kDiagonalSteps[k] ? diagonal : straight);
    }
    for (size_t i = 0; i < count; ++i) {
      const size_t k = better[i];
      open(around[k], current, current_g + kStepCosts[k]);
    }
  }
  return true;
}

}  // namespace doorstep
