#include "bench/decoration/full_house.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "platform/base/clock.h"
#include "save/values/decoration.h"
#include "save/values/tutorial.h"
#include "shell/boot/launch.h"
#include "shell/hud/main_ui.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

using Row = BuildingSystemFurnitureRow;
using enum EPlacedGridType;

GridBuildingSystem& Editor() { return *GridBuildingSystem::Instance(); }

BuildingGrid& GridOf(const Row& piece, EPlacedGridType side) {
  if (side != Floor) return Editor().WallGridMap(side).MapGrid();
  return piece.PlacedLayer() == EPlacedLayerType::Low ? Editor().FloorBaseGridMap().MapGrid()
                                                      : Editor().NormalGridMap().MapGrid();
}

// Whether the piece, facing up-right, has every cell of its footprint on the grid and free on its
// layer: asked first, so that the editor is handed only pieces that it will put down.
bool FreeFor(const Row& piece, EPlacedGridType side, Vec2i cell) {
  BuildingGrid& grid = GridOf(piece, side);
  for (const Vec2i at :
       PlaceObjectHelper::GetGridPositionList(cell, ePlacedObjectDir::UpRight, piece, side)) {
    const BuildingGridNode* node = grid.Item(at.x, at.y);
    if (!node || !node->CanBuild(piece.PlacedLayer())) return false;
  }
  return true;
}

// Puts one from the backpack down with its origin on the cell, as a drag lets it go there.
bool Put(const Row& piece, EPlacedGridType side, Vec2i cell) {
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(piece.Id(), 1);
  Editor().HoldingOnUI(piece.Id());
  Editor().SetPlacedGridType(side);
  Editor().SetState(GridBuildingSystem::BuildingStateType::InEditor);
  Editor().SetPlacedObjTargetPosition(GridOf(piece, side).GetCellCenterWorld(cell));
  Editor().OnInEditorState(nullptr, true);
  const bool placed = Editor().PlacedCurItem() != nullptr;
  if (!placed) Editor().Back2Backpack();
  Editor().EnterIdleState();
  return placed;
}

// At the first cell of its grid where it fits, on either wall for a wall piece.
bool PutWhereItFits(const Row& piece) {
  const bool on_wall = piece.PlacedGrid() != Floor;
  for (const EPlacedGridType side :
       on_wall ? std::vector{LeftWall, RightWall} : std::vector{Floor}) {
    const BuildingGrid& grid = GridOf(piece, side);
    for (int y = 0; y < grid.Height(); ++y) {
      for (int x = 0; x < grid.Width(); ++x) {
        if (FreeFor(piece, side, {x, y}) && Put(piece, side, {x, y})) return true;
      }
    }
  }
  return false;
}

void StepUntil(Engine& engine, const auto& done, int seconds) {
  for (int i = 0; i < seconds * Clock::kStepsPerSecond && !done(); ++i) engine.Step();
}

bool EditorReady() { return GridBuildingSystem::Instance() && Editor().InitFinished(); }

LaunchOptions HouseOptions(const std::filesystem::path& profile, int room) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.profile = profile;
  options.scene = "Scene1_new";
  // Both rooms owned, the house's first visit and its figure guide behind the landlord.
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"bFirstEnterGame", 1},
                   {"BuildingSystemCartoonInfo", 1},    {"PlaceRenterGuideInfo", 1},
                   {"LandlordId2HasBuyKey", 1},         {"CurrentLandlordID", room}};
  return options;
}

}  // namespace

// The room emptied (a commission's map as a house room), each floor and wall covered by the brush
// with the catalogue's first covering of its grid, one of every figure put down, then every other
// piece in turn, again and again until a round puts nothing down; a piece that `takes` refuses is
// passed over. Returns the pieces standing.
int FurnishTheRoom(Engine& engine, const std::function<bool(const Row&)>& takes) {
  Editor().ClearAllPlacedObj(false);
  for (const EPlacedGridType side : {Floor, LeftWall, RightWall}) {
    for (const Row piece : BuildingSystemFurnitureReps()) {
      const bool fits_side =
          side == Floor ? piece.PlacedGrid() == Floor : piece.PlacedGrid() != Floor;
      if (!fits_side || piece.PlacedLayer() != EPlacedLayerType::Low || !takes(piece)) continue;
      const BuildingGrid& grid = GridOf(piece, side);
      bool brushed = false;
      for (int y = 0; y < grid.Height() && !brushed; ++y) {
        for (int x = 0; x < grid.Width() && !brushed; ++x) {
          if (!FreeFor(piece, side, {x, y}) || !Put(piece, side, {x, y})) continue;
          Editor().BrushCurBlockObject();
          StepUntil(
              engine, [] { return false; }, 2);
          brushed = true;
        }
      }
      if (brushed) break;
    }
  }
  const auto is_figure = [](const Row& piece) {
    return piece.ClassType() == EBackpackFurnitureType::Renter ||
           piece.ClassType() == EBackpackFurnitureType::Pet;
  };
  // The figures first, one of each, as a player shows off the house's people and pets.
  for (const Row piece : BuildingSystemFurnitureReps()) {
    if (is_figure(piece) && takes(piece)) PutWhereItFits(piece);
  }
  for (;;) {
    int put = 0;
    for (const Row piece : BuildingSystemFurnitureReps()) {
      if (piece.PlacedLayer() == EPlacedLayerType::Low || is_figure(piece) || !takes(piece)) {
        continue;
      }
      if (PutWhereItFits(piece)) ++put;
    }
    if (put == 0) break;
  }
  engine.Step();
  return static_cast<int>(Editor().GetAllPlacedObjectList().size());
}

std::string HouseScene(int room) {
  return room == 2 ? "Scene_BuildingSystem_2" : "Scene_BuildingSystem";
}

std::string HouseSuffix(int room) {
  return room == 2 ? " in the house's second room" : " in the house's first room";
}

std::unique_ptr<Engine> EnterTheDistrictBeforeTheHouse(const std::filesystem::path& profile,
                                                       int room) {
  std::unique_ptr<Engine> engine = Launch(HouseOptions(profile, room));
  for (int i = 0; i < 10 * Clock::kStepsPerSecond && !MainUI::Instance(); ++i) engine->Step();
  return engine;
}

bool GoIntoTheHouse(Engine& engine) {
  MainUI::Instance()->OnEnterGridBuildingSystemScene();
  StepUntil(engine, EditorReady, 30);
  return EditorReady();
}

FullHouse FurnishTheFullHouse(const std::filesystem::path& profile) {
  FullHouse house;
  for (const int room : {1, 2}) {
    std::unique_ptr<Engine> engine = EnterTheDistrictBeforeTheHouse(profile, room);
    if (!GoIntoTheHouse(*engine)) return house;
    (room == 1 ? house.pieces_room_1 : house.pieces_room_2) =
        FurnishTheRoom(*engine, [](const Row&) { return true; });
  }
  return house;
}

}  // namespace doorstep
