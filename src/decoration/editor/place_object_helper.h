#pragma once

#include <vector>

#include "decoration/schemes/building_save_data.h"
#include "platform/base/math.h"
#include "tables/building_system_furniture.h"
#include "tables/enums.h"

namespace doorstep {

// The cells that a piece covers. On the floor a piece runs W along x and H along y facing up-right,
// and the other way round when turned. On a wall W runs along the wall (+x on the left wall, +y on
// the right one) and H up it, one cell up being (+1, +1). The first cell is always the origin.
namespace PlaceObjectHelper {

ePlacedObjectDir GetNextDir(ePlacedObjectDir dir);

std::vector<Vec2i> GetGridPositionList(Vec2i offset, ePlacedObjectDir dir, int width, int height,
                                       EPlacedGridType grid_type);
std::vector<Vec2i> GetGridPositionList(Vec2i offset, ePlacedObjectDir dir,
                                       const BuildingSystemFurnitureRow& cfg,
                                       EPlacedGridType grid_type);
// The same into a list that is reused.
void FillGridPositionList(Vec2i offset, ePlacedObjectDir dir, int width, int height,
                          EPlacedGridType grid_type, std::vector<Vec2i>& cells);

// How far a piece reaches along x and along y.
Vec2i GetItemSize(ePlacedObjectDir dir, int width, int height, EPlacedGridType grid_type);
Vec2i GetItemCenterGridPosition(Vec2i offset, ePlacedObjectDir dir,
                                const BuildingSystemFurnitureRow& cfg, EPlacedGridType grid_type);
// A place on a wall, given as (along, up), as a cell.
Vec2i CalIndexByGridType(int x, int y, EPlacedGridType grid_type);

}  // namespace PlaceObjectHelper

}  // namespace doorstep
