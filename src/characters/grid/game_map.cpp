/*
 * Turns the painted tiles between two corner markers into walk nodes. Init settles the corners,
 * lets the subclass prepare in OnInit, and then RefreshGrid passes each tile to AddOneGridNode.
 * GameMap stores the nodes in its own MapGrid, while DynamicGameMap shifts them into the eRole
 * map's grid and takes them out when disabled. Both refresh the neighbours after a change of
 * nodes, since the path search reads only what that refresh lays out.
 */
#include "characters/grid/game_map.h"

#include "platform/render/tilemap.h"

namespace doorstep {
namespace {

MapTile ReadMapTile(const Tile& tile) {
  MapTile values;
  if (tile.values.empty()) return values;
  // Layer is read only beside a positive SortInLayer; otherwise both keep their defaults.
  if (const int order = tile.Int("SortInLayer"); order > 0) {
    values.sort_in_layer = order;
    ParseValue(tile.Value("Layer"), values.layer);
  }
  values.light_on_type = tile.Int("LightOnType");
  values.change_delivery_staff_motor = tile.Int("ChangeDeliveryStaffMotor");
  return values;
}

}  // namespace

void GameMapBase::Init() {
  if (has_init_) return;
  min_grid_pos_ = walkable_tile_map_->WorldToCell(min_tile_trans_->Position());
  max_grid_pos_ = walkable_tile_map_->WorldToCell(max_tile_trans_->Position());
  OnInit();
  // Must come before RefreshGrid: GameMap adds its nodes through Grid(), which calls Init again
  // and would recurse without end.
  has_init_ = true;
  RefreshGrid();
}

void GameMapBase::RefreshGrid() {
  const Tilemap& tilemap = *walkable_tile_map_;
  for (int x = min_grid_pos_.x; x <= max_grid_pos_.x; ++x) {
    for (int y = min_grid_pos_.y; y <= max_grid_pos_.y; ++y) {
      if (const Tile* tile = tilemap.GetTile({x, y})) {
        AddOneGridNode(Vec2i(x, y) - min_grid_pos_, {.tile = ReadMapTile(*tile)});
      }
    }
  }
}

MapGrid& GameMap::Grid() {
  Init();
  return *map_grid_;
}

void GameMap::DebugRefresh() {
  has_init_ = false;
  Init();
}

void GameMap::OnInit() {
  // Both corners count, so (-3, 2) to (4, 5) gives 8 by 4.
  const Vec2i size = max_grid_pos_ - min_grid_pos_ + 1;
  // A grid of the same size is kept, and with it the node addresses that others hold.
  if (map_grid_ && map_grid_->Size() == size) return;
  map_grid_ = std::make_unique<MapGrid>(walkable_tile_map_, min_grid_pos_, size);
}

void GameMap::RefreshGrid() {
  GameMapBase::RefreshGrid();
  map_grid_->RefreshAllNodeNeighbors();
}

void DynamicGameMap::OnEnable() { has_init_ ? RefreshGrid() : Init(); }

void DynamicGameMap::OnDisable() {
  if (!role_game_map_) return;
  // Emptied as it is read, so the next enabling starts a new list.
  for (const Vec2i index : std::exchange(add_node_list_, {})) {
    role_game_map_->DeleteGridNodeToMap(index);
  }
  role_game_map_->Grid().RefreshAllNodeNeighbors();
}

void DynamicGameMap::OnInit() {
  role_game_map_ = GameMapManager::Instance()->GetGameMap(GameMapType::eRole);
  pos_in_role_game_map_ = role_game_map_->Grid().GetGridNodeIndex(min_tile_trans_->Position());
}

void DynamicGameMap::RefreshGrid() {
  GameMapBase::RefreshGrid();
  role_game_map_->Grid().RefreshAllNodeNeighbors();
}

void DynamicGameMap::AddOneGridNode(Vec2i index, const GridNode& node) {
  index += pos_in_role_game_map_;
  // Lists only the nodes that the grid took, so OnDisable leaves cells that were already filled
  // alone.
  if (role_game_map_->AddGridNodeToMap(index, node)) add_node_list_.push_back(index);
}

Ref<GameMap> GameMapManager::GetGameMap(GameMapType type) const {
  if (type == GameMapType::eCar) return car_map_;
  if (type == GameMapType::eDeliveryStaff) return delivery_staff_map_;
  return role_map_;
}

void GameMapManager::OnCreate() {
  for (const GameMapType type :
       {GameMapType::eDeliveryStaff, GameMapType::eCar, GameMapType::eRole}) {
    if (const Ref<GameMap> map = GetGameMap(type)) map->Init();
  }
}

REGISTER_COMPONENT(GameMap, Tilemap);
REGISTER_COMPONENT(DynamicGameMap, Tilemap);
REGISTER_COMPONENT(GameMapManager);

}  // namespace doorstep
