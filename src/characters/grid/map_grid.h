#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "characters/grid/search_field.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "tables/enums.h"

namespace doorstep {

class Tilemap;

// What is painted on a tile of a walk grid. A number of 0 or less does nothing.
struct MapTile {
  bool IsSpecial() const {
    return sort_in_layer > 0 || light_on_type > 0 || change_delivery_staff_motor > 0;
  }

  BuildingLayer layer = BuildingLayer::Floor0;
  int sort_in_layer = -1;
  int light_on_type = 0;  // For cars: 1 is on, and anything higher off.
  int change_delivery_staff_motor = 0;
};

// One cell of a walk grid.
struct GridNode {
  Vec2i Index() const { return {x, y}; }
  int Key() const { return x * 10000 + y; }
  // Shortcuts never cross a special node, so that what is painted on it always happens.
  bool IsSpecialNode() const { return tile.IsSpecial(); }
  std::string ToString() const;
  bool operator==(const GridNode& other) const { return Index() == other.Index(); }

  int x = 0;
  int y = 0;
  bool walkable = true;

  std::array<GridNode*, 8> neighbors{};  // Up to the first null.
  MapTile tile;
};

using GridPath = std::vector<const GridNode*>;

// A rectangle of cells over a tile map, with a node wherever one can walk. A node's address holds
// for as long as the grid does, even once it is deleted. The grid also remembers the paths that are
// asked for often, until it changes.
class MapGrid {
 public:
  MapGrid(Ref<Tilemap> tilemap, Vec2i left_bottom_cell_pos, Vec2i size);

  Vec2i Size() const { return size_; }
  bool Contains(Vec2i index) const {
    return index.x >= 0 && index.y >= 0 && index.x < size_.x && index.y < size_.y;
  }
  GridNode* GetWalkableNodeByIndexPos(Vec2i index) const {
    return Contains(index) ? cells_[index.x + index.y * size_.x] : nullptr;
  }

  // The first node of a cell stays. Returns whether this one was taken.
  bool AddGirdNode(Vec2i index, GridNode node);
  void DeleteGridNode(Vec2i index);
  // Due after any such change.
  void RefreshAllNodeNeighbors();

  // It may lie outside the grid.
  Vec2i GetGridNodeIndex(Vec2 position) const;
  bool GetIndexArray(Vec2 position, Vec2i& index) const;
  GridNode* GetNodeByWorldPos(Vec2 position) const;
  // The node `offset` cells up from the position's, or else one of the eight as far around it.
  GridNode* GetNearestNodeByWorldPos(Vec2 position, int offset) const;
  // The walkable node nearest the position within `reach` cells each way, for one who stands where
  // nobody walks, as a swimmer in a pool; none past that.
  GridNode* GetNearestNodeWithin(Vec2 position, int reach) const;
  // Where walkers stand: half a cell below its middle.
  Vec2 GetCellCenterWorld(Vec2i index) const;

  // Whether a row, a column or an exact diagonal of plain nodes joins the two.
  bool CanDirectSeeByIndex(Vec2i from, Vec2i to) const;

  // The search's own view of the grid as it was at the last refresh of the neighbours.
  SearchField& Field() { return field_; }

  bool GetCachePath(const GridNode& start, const GridNode& end, GridPath& path) const;
  // Counts a search, and keeps the path of the third.
  void TryCachePath(const GridNode& start, const GridNode& end, const GridPath& path);
  void ForgetPaths() { cached_paths_.clear(); }

 private:
  void LayOutField();

  struct CachedPath {
    int use_count = 0;
    GridPath path;
  };

  Ref<Tilemap> tilemap_;
  Vec2i left_bottom_cell_pos_;
  Vec2i size_;
  std::deque<GridNode> nodes_;
  std::vector<GridNode*> cells_;
  SearchField field_;
  std::unordered_map<uint64_t, CachedPath> cached_paths_;
};

}  // namespace doorstep
