#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "characters/grid/map_grid.h"

namespace doorstep {

// The shortest path over a walk grid, in eight directions. Of two equally promising nodes the one
// that was found first is tried first, so a pair of cells always gives the same path. One searcher
// serves the whole run, and keeps its buffers from search to search.
class AStar {
 public:
  static constexpr int MOVE_STRAIGHT_COST = 10;
  static constexpr int MOVE_DIAGONAL_COST = 14;

  static AStar& Instance();

  // False if an end is missing or no path joins them.
  bool Search(MapGrid& grid, GridNode* start, GridNode* end);
  // That of the last successful search, both ends included.
  const GridPath& Path() const { return path_; }
  // Answers from a grid's cache do not count.
  int64_t SearchCount() const { return search_count_; }

 private:
  // A step raises a node's total cost by at most twice its own, so the open nodes' totals lie close
  // together. They are kept in a ring of buckets, one for each total.
  static constexpr size_t kBuckets = 32;
  static_assert(kBuckets > 2 * MOVE_DIAGONAL_COST);

  // An open entry: its cell's open_order above the cell, so that entries sort by the order.
  static uint64_t Entry(uint32_t open_order, uint32_t cell) {
    return static_cast<uint64_t>(open_order) << 32 | cell;
  }

  // The search proper, between cells of the field. Leaves the way back in its notes.
  bool Run(SearchField& field, uint32_t start, uint32_t end);

  GridPath path_;
  int64_t search_count_ = 0;
  // Each holds rising entries. A cell that is improved is listed again, in a lower bucket.
  std::array<std::vector<uint64_t>, kBuckets> open_list_;
};

}  // namespace doorstep
