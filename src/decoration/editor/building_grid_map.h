#pragma once

#include <map>
#include <string>
#include <vector>

#include "decoration/editor/tile_map_grid.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"

namespace doorstep {

class PlacedObject;

// One cell of a decoration grid: what stands on it in each layer, the room area it belongs to, and
// the sorting layers that its tile asks for.
class BuildingGridNode {
 public:
  BuildingGridNode(int x, int y) : x_(x), y_(y) {}

  int X() const { return x_; }
  int Y() const { return y_; }
  Vec2i Cell() const { return {x_, y_}; }
  int BlockId() const { return block_id_; }
  void SetBlockId(int id) { block_id_ = id; }
  bool CustomLayer() const { return custom_layer_; }
  void SetCustomLayer(bool custom) { custom_layer_ = custom; }

  void SetPlacedObject(EPlacedLayerType layer, Ref<PlacedObject> placed);
  void ClearPlacedObject(EPlacedLayerType layer) { SetPlacedObject(layer, nullptr); }
  // Whether the layer's place is free; a piece that has gone counts as gone.
  bool CanBuild(EPlacedLayerType layer) const;
  Ref<PlacedObject> Occupant(EPlacedLayerType layer) const;

  std::string ToString() const;

  std::string LowLayer, MiddleLayer, HighLayer;

 private:
  int x_, y_;
  int block_id_ = 0;
  bool custom_layer_ = false;
  Ref<PlacedObject> top_, low_, middle_;
};

using BuildingGrid = TileMapGrid<BuildingGridNode>;

// A decoration grid on the tile map of its object. The rectangle runs from the tile under `min` to
// the tile under `max`; each of `blocks` marks a room, numbered from 1, that takes every tile
// reached from it through tiles, diagonals included. A tile with LowLayer, MiddleLayer or HighLayer
// values gives the sorting layers of what stands on it.
//
//   <Tilemap with="BuildingGridMap" min="Min" max="Max" blocks="Room1, Room2" .../>
class BuildingGridMap final : public Component {
 public:
  // Once; later calls do nothing.
  void Init();
  void RefreshGrid();
  void RefreshAllBlock();

  BuildingGrid& MapGrid() { return *grid_; }
  // (0, 0) for a block that has no start.
  Vec2i GetBlockStartPos(int block_id) const;
  Vec2 GetTileMapSize() const { return tiles_->CellSize(); }

 private:
  Link<Object> min_{this, "min"};
  Link<Object> max_{this, "max"};
  Links<Object> blocks_{this, "blocks"};
  Ref<Tilemap> tiles_;
  std::optional<BuildingGrid> grid_;
  std::map<int, Vec2i> block_starts_;
  bool init_ = false;
};

}  // namespace doorstep
