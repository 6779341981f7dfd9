#pragma once

#include <memory>
#include <vector>

#include "characters/grid/map_grid.h"
#include "platform/render/tilemap.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

enum class GameMapType : int { eCar, eRole, eDeliveryStaff };

// Reads the tile map of its object, between the cells of its children "MinTile" and "MaxTile", as
// nodes. A tile may have the values Layer, SortInLayer, LightOnType and ChangeDeliveryStaffMotor.
class GameMapBase : public Component {
 public:
  // Only the first call counts.
  void Init();

 protected:
  virtual void OnInit() = 0;
  virtual void RefreshGrid();
  // The index counts from the first cell.
  virtual void AddOneGridNode(Vec2i index, const GridNode& node) = 0;

  Child<Tilemap> walkable_tile_map_{this, "."};
  Child<Object> min_tile_trans_{this, "MinTile"};
  Child<Object> max_tile_trans_{this, "MaxTile"};
  Vec2i min_grid_pos_{0};
  Vec2i max_grid_pos_{0};
  bool has_init_ = false;
};

// The walk grid of one kind of walker.
class GameMap : public GameMapBase {
 public:
  // Built when it is first asked for.
  MapGrid& Grid();

  GridNode* GetNodeByWorldPos(Vec2 position) { return Grid().GetNodeByWorldPos(position); }
  GridNode* GetNearestNodeByWorldPos(Vec2 position, int offset) {
    return Grid().GetNearestNodeByWorldPos(position, offset);
  }
  Vec2 GetCellCenterWorld(int x, int y) { return Grid().GetCellCenterWorld({x, y}); }
  bool AddGridNodeToMap(Vec2i index, const GridNode& node) {
    return Grid().AddGirdNode(index, node);
  }
  void DeleteGridNodeToMap(Vec2i index) { Grid().DeleteGridNode(index); }

  // For developers: takes in the tiles that were painted since the grid was built.
  void DebugRefresh();

 private:
  void OnInit() override;
  void RefreshGrid() override;
  void AddOneGridNode(Vec2i index, const GridNode& node) override { AddGridNodeToMap(index, node); }

  std::unique_ptr<MapGrid> map_grid_;
};

// Ground that comes with a building: its cells are part of the people's grid while it is enabled.
class DynamicGameMap : public GameMapBase {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnInit() override;
  void RefreshGrid() override;
  void AddOneGridNode(Vec2i index, const GridNode& node) override;

  Ref<GameMap> role_game_map_;
  Vec2i pos_in_role_game_map_{0};
  std::vector<Vec2i> add_node_list_;
};

// The scene's walk grids, which are its descendants of these names. Any may be absent.
class GameMapManager : public SingletonNoNewScript<GameMapManager> {
 public:
  Ref<GameMap> GetGameMap(GameMapType type) const;

 private:
  void OnCreate() override;

  OptionalChild<GameMap> role_map_{this, "RoleMap"};
  OptionalChild<GameMap> car_map_{this, "CarMap"};
  OptionalChild<GameMap> delivery_staff_map_{this, "DeliveryStaffMap"};
};

}  // namespace doorstep
