/*
 * Owns the walk nodes in a deque and finds them through a flat array of cells, row by row. Adding
 * and deleting touch only these two, so RefreshAllNodeNeighbors has to follow: it drops the
 * remembered paths, links the nodes anew and lays out the field that AStar reads. Lookups turn a
 * world position into an index from the grid's first cell and give null outside the grid. AStar
 * asks GetCachePath before it searches and reports to TryCachePath once it has a path.
 */
#include "characters/grid/map_grid.h"

#include <bit>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/tilemap.h"

namespace doorstep {
namespace {

constexpr int kSearchesBeforeCaching = 3;
// Walkers set out from wherever they stand, so the pairs never run out: past this many the cache
// starts again, and the paths that are wanted often are soon back.
constexpr size_t kMostPairs = 1024;

// The order of the nearest cells settles which of them is taken.
constexpr Vec2i kNearestSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// Equals AStar::MOVE_DIAGONAL_COST and serves the size check in LayOutField.
constexpr int kLongestStep = 14;

// The start fills the upper half, so the way there and the way back are separate entries.
uint64_t PairKey(const GridNode& start, const GridNode& end) {
  return static_cast<uint64_t>(start.Key()) << 32 | static_cast<uint32_t>(end.Key());
}

}  // namespace

void SearchField::Reset() {
  for (size_t i = 0; i < notes.size(); ++i) {
    // No step's mark is below kMissing, or equal to it, so the search never enters a missing cell.
    // Stamp 0 on the others is older than that of any search, which starts at 1.
    notes[i] = {.mark = nodes[i] ? 0 : Note::kMissing};
  }
  stamp = 0;
}

std::string GridNode::ToString() const { return Concat(x, ",", y); }

// A negative size becomes 0 before the cells are counted. The count reads the size_ member, so
// size_ must stay declared ahead of cells_.
MapGrid::MapGrid(Ref<Tilemap> tilemap, Vec2i left_bottom_cell_pos, Vec2i size)
    : tilemap_(tilemap),
      left_bottom_cell_pos_(left_bottom_cell_pos),
      size_(glm::max(size, 0)),
      cells_(static_cast<size_t>(size_.x) * size_.y) {}

bool MapGrid::AddGirdNode(Vec2i index, GridNode node) {
  if (!Contains(index) || GetWalkableNodeByIndexPos(index)) return false;
  node.x = index.x;
  node.y = index.y;
  // A deque does not move its elements when it grows at the end, so the pointers in cells_ and in
  // neighbours stay valid.
  cells_[index.x + index.y * size_.x] = &nodes_.emplace_back(node);
  return true;
}

void MapGrid::DeleteGridNode(Vec2i index) {
  // Only the cell lets go. The node stays in nodes_, and its neighbours still point to it until
  // the next refresh.
  if (Contains(index)) cells_[index.x + index.y * size_.x] = nullptr;
}

void MapGrid::RefreshAllNodeNeighbors() {
  ForgetPaths();
  for (GridNode& node : nodes_) {
    // Cleared first, because the links are packed to the front and end at the first null.
    node.neighbors = {};
    size_t count = 0;
    for (size_t k = 0; k < SearchField::kStepX.size(); ++k) {
      const Vec2i step(SearchField::kStepX[k], SearchField::kStepY[k]);
      GridNode* neighbor = GetWalkableNodeByIndexPos(node.Index() + step);
      if (neighbor && neighbor->walkable) node.neighbors[count++] = neighbor;
    }
  }
  LayOutField();
}

void MapGrid::LayOutField() {
  SearchField& field = field_;
  // Columns are stored one higher, with a border on each side, so the largest is size_.x + 1. A
  // width of 6 needs 3 bits and rows of 8; a width of 7 needs 4 bits and rows of 16.
  field.row_shift = std::bit_width(static_cast<uint32_t>(size_.x + 1));
  field.row_mask = (1u << field.row_shift) - 1;
  for (size_t k = 0; k < SearchField::kStepX.size(); ++k) {
    // With rows of 8, the step (-1, -1) is Index 0 less Index 9, an offset of -9.
    field.step_offsets[k] =
        static_cast<int32_t>(field.Index(SearchField::kStepX[k], SearchField::kStepY[k])) -
        static_cast<int32_t>(field.Index(0, 0));
  }
  const size_t length = static_cast<size_t>(size_.y + 2) << field.row_shift;
  field.nodes.assign(length, nullptr);
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) {
      const GridNode* node = GetWalkableNodeByIndexPos({x, y});
      if (node && node->walkable) field.nodes[field.Index(x, y)] = node;
    }
  }
  field.notes.resize(length);
  field.Reset();
  // A path enters a node at most once, so this bounds its cost, which must fit in the 24 bits of a
  // mark. Up to 1,198,372 nodes pass; deleted ones count too.
  if (nodes_.size() * kLongestStep >= SearchField::Note::kMaxCost) {
    LogError("A walk grid of {} nodes is too large for the path search", nodes_.size());
  }
}

Vec2i MapGrid::GetGridNodeIndex(Vec2 position) const {
  return tilemap_->WorldToCell(position) - left_bottom_cell_pos_;
}

bool MapGrid::GetIndexArray(Vec2 position, Vec2i& index) const {
  index = GetGridNodeIndex(position);
  return Contains(index);
}

GridNode* MapGrid::GetNodeByWorldPos(Vec2 position) const {
  return GetWalkableNodeByIndexPos(GetGridNodeIndex(position));
}

GridNode* MapGrid::GetNearestNodeByWorldPos(Vec2 position, int offset) const {
  const Vec2i index = GetGridNodeIndex(position);
  if (GridNode* node = GetWalkableNodeByIndexPos(index + offset)) return node;
  // Offset 0 still tries the eight adjoining cells. With 2, only cells exactly two away are tried,
  // and those between are passed over.
  const int reach = offset == 0 ? 1 : offset;
  for (const Vec2i step : kNearestSteps) {
    if (GridNode* node = GetWalkableNodeByIndexPos(index + step * reach)) return node;
  }
  return nullptr;
}

// Ring by ring outwards. The ring after the first with a node may still hold a nearer one, past the
// first's corners, so it is looked at too.
GridNode* MapGrid::GetNearestNodeWithin(Vec2 position, int reach) const {
  const Vec2i centre = GetGridNodeIndex(position);
  GridNode* nearest = nullptr;
  float best = 0;
  int found_at = -1;
  // Counted in cells, a node at (3, 3) in ring 3 is about 4.24 away, but one at (4, 0) in ring 4
  // only 4. found_at keeps the first ring with a node, so a find in the extra ring does not extend
  // the search.
  for (int ring = 0; ring <= reach && (found_at < 0 || ring <= found_at + 1); ++ring) {
    for (int dy = -ring; dy <= ring; ++dy) {
      for (int dx = -ring; dx <= ring; ++dx) {
        // The inner cells were seen in earlier rings.
        if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
        GridNode* node = GetWalkableNodeByIndexPos(centre + Vec2i(dx, dy));
        if (!node) continue;
        const float distance = glm::distance(GetCellCenterWorld(node->Index()), position);
        if (!nearest || distance < best) {
          nearest = node;
          best = distance;
          if (found_at < 0) found_at = ring;
        }
      }
    }
  }
  return nearest;
}

Vec2 MapGrid::GetCellCenterWorld(Vec2i index) const {
  return tilemap_->GetCellCenterWorld(left_bottom_cell_pos_ + index) -
         Vec2(0, tilemap_->CellSize().y / 2);
}

bool MapGrid::CanDirectSeeByIndex(Vec2i from, Vec2i to) const {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const bool diagonal = dx != 0 && dy != 0;
  if (diagonal && std::abs(dx) != std::abs(dy)) return false;
  const Vec2i step = glm::sign(to - from);
  // From (2, 3) to (5, 6) this checks (3, 4), (4, 5) and (5, 6), but neither the start nor the
  // cells beside the diagonal. A row or column checks its start as well.
  for (int k = diagonal ? 1 : 0; k <= std::max(std::abs(dx), std::abs(dy)); ++k) {
    const GridNode* node = GetWalkableNodeByIndexPos(from + step * k);
    if (!node || node->IsSpecialNode()) return false;
  }
  return true;
}

bool MapGrid::GetCachePath(const GridNode& start, const GridNode& end, GridPath& path) const {
  const auto found = cached_paths_.find(PairKey(start, end));
  // A pair that was searched only once or twice has an entry with a count but no path.
  if (found == cached_paths_.end() || found->second.path.empty()) return false;
  path = found->second.path;
  return true;
}

void MapGrid::TryCachePath(const GridNode& start, const GridNode& end, const GridPath& path) {
  // A known pair adds no entry, so only a new one clears a full cache, counts included.
  if (cached_paths_.size() >= kMostPairs && !cached_paths_.contains(PairKey(start, end))) {
    cached_paths_.clear();
  }
  CachedPath& cached = cached_paths_[PairKey(start, end)];
  if (++cached.use_count >= kSearchesBeforeCaching) cached.path = path;
}

}  // namespace doorstep
