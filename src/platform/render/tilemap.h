#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace doorstep {

// One kind of tile. Without a sprite it is not drawn, as on a walk grid.
struct Tile {
  // An authored value; empty, or `fallback`, if the tile has none of that name.
  std::string_view Value(std::string_view name) const;
  int Int(std::string_view name, int fallback = 0) const;

  std::string name;
  Sprite sprite;
  std::map<std::string, std::string, std::less<>> values;
};

// An isometric grid of diamonds. Cell (0, 0) has its lower corner on the object; x runs up to the
// right and y up to the left. A point exactly on a cell's lower corner belongs to that cell.
//
//   <Tilemap cellSize="1 0.5" origin="-4 -4" rows="1*8 / 1*3 0*2 1*3 / 1*7 2"
//            tiles="Path sprite=Ground/Path; Door Layer=Floor1 SortInLayer=20"/>
//
// `tiles` lists the kinds, numbered from 1: a name, then its values. `rows` gives the cells from
// `origin` on, a row for each y: 0 is no tile and "1*8" is eight of kind 1. The content compiler's
// `tilemap` module writes both.
class Tilemap : public Renderer {
 public:
  Vec2 CellSize() const { return cell_size_; }
  Vec2i WorldToCell(Vec2 world) const;
  // The cell's lower corner.
  Vec2 CellToWorld(Vec2i cell) const;
  Vec2 GetCellCenterWorld(Vec2i cell) const;

  bool HasTile(Vec2i cell) const { return GetTile(cell) != nullptr; }
  const Tile* GetTile(Vec2i cell) const;
  // The authored rectangle of cells: its first cell, and how many it has along x and y.
  Vec2i Origin() const { return origin_; }
  Vec2i Size() const { return size_; }

  // Replaces the map; the texts are those of the attributes. Throws if they are malformed.
  void SetTiles(Vec2i origin, std::string_view tiles, std::string_view rows);

  std::optional<Rect> WorldBounds() const override;
  void Draw(Painter& painter) override;
  // Its tiles change only in SetTiles. The view it draws from moves the same drawn pixels unless
  // it moves the world's origin on the screen: what a fraction of a pixel brings into the range
  // of cells looked at lies beyond the reach of every tile's picture.
  bool ReportsChanges() const override { return true; }

 protected:
  void Load(const Attributes& attributes) override;

 private:
  // Takes cell coordinates to the world.
  Affine GridToWorld() const;

  Vec2 cell_size_{1, 0.5f};
  Vec2i origin_{0};
  Vec2i size_{0};
  std::vector<Tile> kinds_;
  std::vector<uint16_t> cells_;
  // How many cells away from its own a tile's picture can show; 0 if none has a picture.
  float reach_ = 0;
};

}  // namespace doorstep
