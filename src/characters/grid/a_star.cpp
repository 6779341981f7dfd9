#include "characters/grid/a_star.h"

#include <algorithm>
#include <functional>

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
  open_list_.clear();
  Offer(*start, nullptr, 0, *end);
  for (GridNode* current = TakeBest(); current != end; current = TakeBest()) {
    if (!current) return false;
    for (GridNode* neighbor : current->neighbors) {
      if (!neighbor) break;
      Offer(*neighbor, current, current->g_cost + OctileCost(*current, *neighbor), *end);
    }
  }

  path_.clear();
  for (const GridNode* node = end; node; node = node->came_from_node) path_.push_back(node);
  std::ranges::reverse(path_);
  grid.TryCachePath(*start, *end, path_);
  return true;
}

void AStar::Offer(GridNode& node, GridNode* from, int g_cost, const GridNode& end) {
  if (node.cur_check_count != search_count_) {
    node.cur_check_count = search_count_;
    node.closed = false;
    node.open_order = static_cast<uint32_t>(found_.size());
    found_.push_back(&node);
  } else if (node.closed || g_cost >= node.g_cost) {
    return;
  }
  node.came_from_node = from;
  node.g_cost = g_cost;
  const uint64_t f_cost = g_cost + OctileCost(node, end);
  open_list_.push_back(f_cost << 32 | node.open_order);
  std::push_heap(open_list_.begin(), open_list_.end(), std::greater());
}

GridNode* AStar::TakeBest() {
  while (!open_list_.empty()) {
    std::pop_heap(open_list_.begin(), open_list_.end(), std::greater());
    GridNode* node = found_[static_cast<uint32_t>(open_list_.back())];
    open_list_.pop_back();
    if (!std::exchange(node->closed, true)) return node;
  }
  return nullptr;
}

}  // namespace doorstep
