#include "characters/grid/a_star.h"

#include <algorithm>
#include <utility>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

int OctileCost(const GridNode& a, const GridNode& b) {
  const int dx = std::abs(a.x - b.x);
  const int dy = std::abs(a.y - b.y);
  return AStar::MOVE_DIAGONAL_COST * std::min(dx, dy) +
         AStar::MOVE_STRAIGHT_COST * std::abs(dx - dy);
}

}  // namespace

AStar& AStar::Instance() { return PerRun<AStar>(); }

bool AStar::Search(MapGrid& grid, GridNode* start, GridNode* end) {
  if (!start || !end) return false;
  if (grid.GetCachePath(*start, *end, path_)) return true;

  ++search_count_;
  found_.clear();
  for (auto& bucket : open_list_) bucket.clear();
  lowest_f_cost_ = OctileCost(*start, *end);
  taken_ = 0;
  Open(*start, nullptr, 0, *end);
  for (GridNode* current = TakeBest(); current != end; current = TakeBest()) {
    if (!current) return false;
    for (GridNode* neighbor : current->neighbors) {
      if (!neighbor) break;
      const bool straight = neighbor->x == current->x || neighbor->y == current->y;
      const int g_cost = current->g_cost + (straight ? MOVE_STRAIGHT_COST : MOVE_DIAGONAL_COST);
      // A closed node has its best cost already, so this leaves it alone.
      if (neighbor->cur_check_count != search_count_ || g_cost < neighbor->g_cost) {
        Open(*neighbor, current, g_cost, *end);
      }
    }
  }

  path_.clear();
  for (const GridNode* node = end; node; node = node->came_from_node) path_.push_back(node);
  std::ranges::reverse(path_);
  grid.TryCachePath(*start, *end, path_);
  return true;
}

void AStar::Open(GridNode& node, GridNode* from, int g_cost, const GridNode& end) {
  if (node.cur_check_count != search_count_) {
    node.cur_check_count = search_count_;
    node.closed = false;
    node.open_order = static_cast<uint32_t>(found_.size());
    found_.push_back(&node);
  }
  node.came_from_node = from;
  node.g_cost = g_cost;

  const size_t f_cost = g_cost + OctileCost(node, end);
  std::vector<uint32_t>& bucket = open_list_[f_cost % kBuckets];
  const size_t first = f_cost == lowest_f_cost_ ? taken_ : 0;
  bucket.push_back(node.open_order);
  for (size_t i = bucket.size() - 1; i > first && bucket[i - 1] > bucket[i]; --i) {
    std::swap(bucket[i - 1], bucket[i]);
  }
}

GridNode* AStar::TakeBest() {
  for (size_t tried = 0; tried < kBuckets; ++tried, ++lowest_f_cost_) {
    std::vector<uint32_t>& bucket = open_list_[lowest_f_cost_ % kBuckets];
    while (taken_ < bucket.size()) {
      GridNode* node = found_[bucket[taken_++]];
      if (!std::exchange(node->closed, true)) return node;
    }
    bucket.clear();
    taken_ = 0;
  }
  return nullptr;
}

}  // namespace doorstep
