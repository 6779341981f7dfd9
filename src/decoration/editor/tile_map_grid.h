#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/render/tilemap.h"

namespace doorstep {

// A rectangle of cells over an isometric tile map, with a node on each cell that has one. Cell
// (0, 0) is the map's tile `LeftBottomCellPos`. The nodes sit in one dense array, so that finding a
// cell is an index and nodes never move once added.
template <class T>
class TileMapGrid {
 public:
  TileMapGrid(Ref<Tilemap> grid, int width, int height)
      : grid_(grid), width_(width), height_(height), nodes_(size_t(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Ref<Tilemap> Grid() const { return grid_; }
  Vec2i LeftBottomCellPos() const { return left_bottom_; }
  void SetLeftBottomCellPos(Vec2i cell) { left_bottom_ = cell; }

  // The first node on a cell stays.
  T* AddGirdNode(int x, int y, T node) {
    if (!IsValidRange(x, y)) return nullptr;
    std::optional<T>& slot = nodes_[Key(x, y)];
    if (!slot) slot.emplace(std::move(node));
    return &*slot;
  }

  T* Item(int x, int y) {
    return IsValidRange(x, y) && nodes_[Key(x, y)] ? &*nodes_[Key(x, y)] : nullptr;
  }
  const T* Item(int x, int y) const { return const_cast<TileMapGrid*>(this)->Item(x, y); }
  T* GetNodeByIndexPos(int x, int y) { return Item(x, y); }
  T* GetNodeByIndexPos(Vec2i cell) { return Item(cell.x, cell.y); }
  bool IsValidRange(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  bool IsValidRange(Vec2i cell) const { return IsValidRange(cell.x, cell.y); }

  // The cell of a world point, in range or not.
  Vec2i GetGridNodeIndex(Vec2 world) const { return grid_->WorldToCell(world) - left_bottom_; }
  bool GetIndex(Vec2 world, Vec2i& index) const {
    index = GetGridNodeIndex(world);
    return IsValidRange(index);
  }
  T* GetNodeByWorldPos(Vec2 world) { return GetNodeByIndexPos(GetGridNodeIndex(world)); }

  // Where a piece on the cell stands: the lower corner of its diamond.
  Vec2 GetCellCenterWorld(int x, int y) const {
    return GetAbsoluteCellCenterWorld(x + left_bottom_.x, y + left_bottom_.y);
  }
  Vec2 GetCellCenterWorld(Vec2i cell) const { return GetCellCenterWorld(cell.x, cell.y); }
  // The same for a tile of the map, whatever this grid's first cell.
  Vec2 GetAbsoluteCellCenterWorld(int x, int y) const {
    return grid_->GetCellCenterWorld({x, y}) - Vec2(0, grid_->CellSize().y * 0.5f);
  }

  // The existing nodes of the eight cells around one that has a node.
  void GetNeighbors(int x, int y, std::vector<T*>& found) {
    found.clear();
    if (!Item(x, y)) return;
    static constexpr Vec2i kAround[] = {{-1, 0}, {-1, -1}, {-1, 1}, {1, 0},
                                        {1, -1}, {1, 1},   {0, -1}, {0, 1}};
    for (Vec2i step : kAround) CheckNeighbor(x + step.x, y + step.y, found);
  }
  void CheckNeighbor(int x, int y, std::vector<T*>& found) {
    if (T* node = Item(x, y)) found.push_back(node);
  }

 private:
  size_t Key(int x, int y) const { return size_t(x) + size_t(y) * width_; }

  Ref<Tilemap> grid_;
  int width_;
  int height_;
  Vec2i left_bottom_{0};
  std::vector<std::optional<T>> nodes_;
};

}  // namespace doorstep
