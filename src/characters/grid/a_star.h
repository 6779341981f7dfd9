#pragma once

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
  void Offer(GridNode& node, GridNode* from, int g_cost, const GridNode& end);
  GridNode* TakeBest();

  GridPath path_;
  int64_t search_count_ = 0;
  std::vector<GridNode*> found_;  // By open_order.
  // A heap of total cost above open_order. A node that is improved is listed again.
  std::vector<uint64_t> open_list_;
};

}  // namespace doorstep
