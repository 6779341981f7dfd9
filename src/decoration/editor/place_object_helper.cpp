/*
 * Turns a piece's origin, facing, size and grid into the cells it covers, its reach and its middle
 * cell. It is plain arithmetic on the arguments with no shared state, so calls can come in any
 * order. FillGridPositionList holds the loops, and both GetGridPositionList forms go through it.
 */
#include "decoration/editor/place_object_helper.h"

namespace doorstep::PlaceObjectHelper {

ePlacedObjectDir GetNextDir(ePlacedObjectDir dir) {
  return dir == ePlacedObjectDir::UpRight ? ePlacedObjectDir::UpLeft : ePlacedObjectDir::UpRight;
}

void FillGridPositionList(Vec2i offset, ePlacedObjectDir dir, int width, int height,
                          EPlacedGridType grid_type, std::vector<Vec2i>& cells) {
  // Clearing first drops the cells that a reused list still holds from the last call.
  cells.clear();
  const int x = offset.x, y = offset.y;
  switch (grid_type) {
    case EPlacedGridType::Floor: {
      const bool up_right = dir == ePlacedObjectDir::UpRight;
      // Turning swaps the two loop limits: a 3 x 1 piece at (0, 0) ends at (2, 0) facing up-right
      // and at (0, 2) facing up-left.
      const int outer = up_right ? width : height, inner = up_right ? height : width;
      for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j) cells.push_back({x + i, y + j});
      break;
    }
    case EPlacedGridType::LeftWall:
      // A step up shifts x too, so a 1 x 2 piece at (4, 0) covers (4, 0) and (5, 1).
      for (int i = 0; i < width; ++i)
        for (int j = 0; j < height; ++j) cells.push_back({x + i + j, y + j});
      break;
    case EPlacedGridType::RightWall:
      for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) cells.push_back({x + i, y + i + j});
      break;
  }
}

std::vector<Vec2i> GetGridPositionList(Vec2i offset, ePlacedObjectDir dir, int width, int height,
                                       EPlacedGridType grid_type) {
  std::vector<Vec2i> cells;
  FillGridPositionList(offset, dir, width, height, grid_type, cells);
  return cells;
}

std::vector<Vec2i> GetGridPositionList(Vec2i offset, ePlacedObjectDir dir,
                                       const BuildingSystemFurnitureRow& cfg,
                                       EPlacedGridType grid_type) {
  return GetGridPositionList(offset, dir, cfg.Width(), cfg.Height(), grid_type);
}

Vec2i GetItemSize(ePlacedObjectDir dir, int width, int height, EPlacedGridType grid_type) {
  const bool along_x = grid_type == EPlacedGridType::LeftWall ||
                       (grid_type == EPlacedGridType::Floor && dir == ePlacedObjectDir::UpRight);
  return along_x ? Vec2i(width, height) : Vec2i(height, width);
}

Vec2i GetItemCenterGridPosition(Vec2i offset, ePlacedObjectDir dir,
                                const BuildingSystemFurnitureRow& cfg, EPlacedGridType grid_type) {
  // Halves round down: a 3 x 2 piece gives w = 1 and h = 1, so from (0, 0) the centre is (1, 1) on
  // the floor and (2, 1) on the left wall.
  const int w = cfg.Width() / 2, h = cfg.Height() / 2;
  switch (grid_type) {
    case EPlacedGridType::LeftWall:
      return offset + Vec2i(w + h, h);
    case EPlacedGridType::RightWall:
      return offset + Vec2i(h, w + h);
    default:
      return offset + (dir == ePlacedObjectDir::UpRight ? Vec2i(w, h) : Vec2i(h, w));
  }
}

Vec2i CalIndexByGridType(int x, int y, EPlacedGridType grid_type) {
  switch (grid_type) {
    case EPlacedGridType::LeftWall:
      return {x + y, y};
    case EPlacedGridType::RightWall:
      return {x, x + y};
    default:
      return {x, y};
  }
}

}  // namespace doorstep::PlaceObjectHelper
