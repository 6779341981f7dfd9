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
  static constexpr uint32_t kNone = UINT32_MAX;
  // A step raises a node's total cost by at most twice its own, so the open nodes' totals lie close
  // together. They are kept in a ring of buckets, one for each total.
  static constexpr size_t kBuckets = 32;
  static_assert(kBuckets > 2 * MOVE_DIAGONAL_COST);

  // What a search knows of one node, by the node's id. It holds only while the stamp is that
  // search's. The stamp and the cost share one number, so that a single comparison tells whether a
  // step improves on what the node had: an older stamp, or a higher cost, makes the number smaller.
  struct Note {
    static uint64_t Mark(uint32_t stamp, int g_cost) {
      return static_cast<uint64_t>(stamp) << 32 | (UINT32_MAX - static_cast<uint32_t>(g_cost));
    }
    uint32_t Stamp() const { return static_cast<uint32_t>(mark >> 32); }
    int GCost() const { return static_cast<int>(UINT32_MAX - static_cast<uint32_t>(mark)); }

    uint64_t mark = 0;
    uint32_t came_from = kNone;
    uint32_t open_order : 31 = 0;
    uint32_t closed : 1 = 0;
  };
  // An open entry: its node's open_order above its id, so that entries sort by the order.
  static uint64_t Entry(uint32_t open_order, uint32_t node) {
    return static_cast<uint64_t>(open_order) << 32 | node;
  }

  // The search proper, from node id to node id. Leaves the way back in the notes.
  bool Run(const MapGrid& grid, uint32_t start, uint32_t end);

  GridPath path_;
  int64_t search_count_ = 0;
  uint32_t stamp_ = 0;  // Runs with the count, and starts the notes afresh when it wraps.
  std::vector<Note> notes_;
  // Each holds rising entries. A node that is improved is listed again, in a lower bucket.
  std::array<std::vector<uint64_t>, kBuckets> open_list_;
};

}  // namespace doorstep
