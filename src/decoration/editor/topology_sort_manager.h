#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoration/editor/tile_map_grid.h"

namespace doorstep {

class PlacedObject;

// Orders the pieces that share the top sorting layers, walls, top furniture and the room's fixed
// parts, so that what stands nearer is drawn over what stands behind. Each piece covers a rectangle
// of floor cells from its floor origin; a piece is drawn over another when it stands at lower x or
// y next to it (the nearest piece of each row and column), anywhere in the block diagonally in
// front of its origin, or stacked above it on its origin cell. The passes of a topological sort
// become the sorting orders, 10 for the last.
//
// Pieces are known by a dense slot, and the cells list slots, so that a reorder costs cell visits
// and no searches.
class TopologySortManager {
 public:
  static constexpr int CheckCount = 26;  // the reach of every scan, in cells
  static constexpr int kFirstOrder = 10;

  // The same rectangle as the floor's base grid.
  void InitTopology(int width, int height);
  template <class T>
  void InitTopology(const TileMapGrid<T>& base) {
    InitTopology(base.Width(), base.Height());
  }

  void Add2TopologyMapGrid(Ref<PlacedObject> placed);
  void ClearFromTopologyMapGrid(Ref<PlacedObject> placed);
  // Of the pieces whose sorting layer is `layer`, or of all for "".
  void ReorderItemRenderLayer(std::string_view layer);

  int Count() const { return int(registered_.size()); }

 private:
  struct Cell {
    std::vector<int> lists[3];  // slots by layer: low, middle, top
    int wall = -1;
    int count = 0;  // of all four, to pass over empty cells at once
  };
  struct Piece {
    Ref<PlacedObject> object;
    Vec2i origin{0};
    Vec2i size{1};
    int layer = 0;
  };
  // A piece's rectangle within the grid, kept apart for the block scan; empty when high < low.
  struct Span {
    Vec2i low, high;
    bool fixed;
  };

  Cell* CellAt(int x, int y);
  // The piece's rectangle within the grid: first and last cell, empty when last < first.
  std::pair<Vec2i, Vec2i> Clipped(const Piece& piece) const;
  // Every tile of kTile x kTile cells that the rectangle touches.
  template <class F>
  void ForTiles(Vec2i first, Vec2i last, F each);
  // Links every piece with a cell in the block diagonally in front of the slot's origin.
  void TakeBlock(int slot);
  // Lists where a piece goes, or none for a fixed one.
  std::vector<int>* ListOf(Cell& cell, int layer);
  // Takes the pieces of a cell as drawn over `slot`; answers whether any passed the filter.
  bool Take(const Cell& cell, int slot);
  void Link(int over, int slot);
  void FindEdges(int slot);
  void Order();

  int width_ = 0, height_ = 0;
  std::vector<Cell> cells_;
  // The pieces that touch each tile of kTile x kTile cells, so that the block scan, 26 x 26
  // cells, meets the few pieces near it and not every cell.
  static constexpr int kTile = 8;
  std::vector<std::vector<int>> tiles_;
  int tiles_wide_ = 0;
  std::vector<Piece> pieces_;  // by slot
  std::vector<Span> spans_;    // by slot
  std::vector<int> free_slots_;
  std::vector<int> registered_;  // slots in the order they came

  // Scratch of one reorder, by slot.
  std::vector<char> passes_;
  std::vector<int> in_degree_;
  std::vector<std::vector<int>> successors_;
  std::vector<int> linked_to_;  // the slot whose edges were last added from this one
  std::vector<int> visited_;    // the slot whose block scan last met this one
  std::vector<int> frontier_, next_, ordered_;
  std::vector<int> pass_of_;
};

}  // namespace doorstep
