// The landlord's house: the draw order after a placement, a full room's load, carrying a piece
// over a furnished room and paging through a backpack that holds the whole catalogue, every frame
// drawn.

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/targets.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "decoration/editor/topology_sort_manager.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "shell/boot/launch.h"
#include "shell/hud/building_system_main_ui.h"
#include "shell/hud/main_ui.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

using Timer = std::chrono::steady_clock;

double MillisecondsSince(Timer::time_point start) {
  return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

Ref<PlacedObject> Piece(Vec2i origin, Vec2i size) {
  const Ref<PlacedObject> placed = Object::Create("Piece")->Add<PlacedObject>();
  placed->SetSortSize(EPlacedGridType::Floor, size.x, size.y);
  placed->SetFloorOriginIndex(origin);
  placed->SetPlacedLayer(2);
  placed->SetRenderLayer(10, EPlacedLayerType::Top, nullptr);
  return placed;
}

// 500 pieces of one to three cells a side, packed on a floor of 60 x 60, and a 501st placed.
void SortAfterAPlacement(benchmark::State& state) {
  Engine engine;
  TopologySortManager sorter;
  sorter.InitTopology(60, 60);
  std::vector<char> taken(60 * 60);
  int placed = 0;
  while (placed < 500) {
    const Vec2i size{Random::Range(1, 4), Random::Range(1, 4)};
    const Vec2i at{Random::Range(0, 60 - size.x), Random::Range(0, 60 - size.y)};
    bool free = true;
    for (int i = 0; i < size.x; ++i)
      for (int j = 0; j < size.y; ++j) free &= !taken[(at.x + i) + (at.y + j) * 60];
    if (!free) continue;
    for (int i = 0; i < size.x; ++i)
      for (int j = 0; j < size.y; ++j) taken[(at.x + i) + (at.y + j) * 60] = 1;
    sorter.Add2TopologyMapGrid(Piece(at, size));
    ++placed;
  }
  const Ref<PlacedObject> next = Piece({59, 59}, {1, 1});
  sorter.ReorderItemRenderLayer("Floor3");
  TimeTarget(state, "a room of 500 pieces sorted again after a placement", 1);
  for (auto _ : state) {
    sorter.Add2TopologyMapGrid(next);
    sorter.ReorderItemRenderLayer("Floor3");
    sorter.ClearFromTopologyMapGrid(next);
  }
}
BENCHMARK(SortAfterAPlacement)->Unit(benchmark::kMicrosecond);

std::unique_ptr<Engine> EnterHouse(const TemporaryFolder& profile, int extra_records) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.profile = profile.Path();
  options.scene = "Scene1_new";
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"bFirstEnterGame", 1}};
  std::unique_ptr<Engine> engine = Launch(options);
  for (int i = 0; i < 120; ++i) engine->Step();
  BuildingSchemeData& scheme =
      *GameDataManager::GetBuildingLocalData(1).GetCurrentBuildingSchemeData();
  // Pieces on every cell that takes them, and the rest laid over them, as a full room's records
  // would be; those that find their cells taken are skipped as the load meets them.
  for (int i = 0; i < extra_records; ++i) {
    const int side = i % 3;
    const auto grid = side == 0 ? EPlacedGridType::Floor : EPlacedGridType(side);
    const int cfg = side == 0 ? (i % 2 ? 5 : 19) : 15;
    const Vec2i cell =
        side == 0 ? Vec2i((i / 3) % 20, (i / 60) % 20) : Vec2i((i / 3) % 17 + 3, (i / 51) % 7);
    GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(cfg, 1);
    scheme.OnPlacedObject(1'000'000 + i, {.cfg_id = cfg, .grid_type = grid, .ori_pos_index = cell});
  }
  return engine;
}

// The work of the frames that load the room, not the frames' own pacing.
void LoadAFullRoom(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder profile;
    const std::unique_ptr<Engine> engine = EnterHouse(profile, 2101 - 105);
    const int records = int(GameDataManager::GetBuildingLocalData(1)
                                .GetCurrentBuildingSchemeData()
                                ->CurBuildingInfoDic()
                                .size());
    MainUI::Instance()->OnEnterGridBuildingSystemScene();
    while (SceneManager::ActiveScene() != "Scene_BuildingSystem") engine->Step();
    double work = 0;
    while (!GridBuildingSystem::Instance() || !GridBuildingSystem::Instance()->InitFinished()) {
      const Timer::time_point start = Timer::now();
      engine->Step();
      work += MillisecondsSince(start);
    }
    state.counters["records"] = records;
    state.counters["shown"] =
        double(GridBuildingSystem::Instance()->GetAllPlacedObjectList().size());
    ReportAtMost("a room of 2,101 records loaded, the frames' work", work, 350, "ms");
  }
}
BENCHMARK(LoadAFullRoom)->Iterations(1)->Unit(benchmark::kMillisecond);

// A bed carried to and fro over a furnished room at 540 x 960, every frame drawn.
void CarryOverAFullRoom(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterHouse(profile, 600);
  MainUI::Instance()->OnEnterGridBuildingSystemScene();
  while (!GridBuildingSystem::Instance() || !GridBuildingSystem::Instance()->InitFinished()) {
    engine->Step();
  }
  GridBuildingSystem& editor = *GridBuildingSystem::Instance();
  GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(4, 1);
  editor.HoldingOnUI(4);
  editor.SetState(GridBuildingSystem::BuildingStateType::InEditor);
  editor.SetPlacedObjTargetPosition(editor.CurrentMapGrid().GetCellCenterWorld({8, 8}));
  editor.OnInEditorState(nullptr, true);
  for (int i = 0; i < 60; ++i) engine->Step(DrawFrame);

  const Vec2 middle = Camera::Main()->WorldToScreenPoint(BuildingGhost::Instance()->Position());
  std::vector<double> frames;
  for (auto _ : state) {
    Input::FeedPress(middle);
    for (int frame = 0; frame < 240; ++frame) {
      const float t = float(frame) / 240 * 6.2832f;
      Input::FeedMove(middle + Vec2(std::sin(t) * 160, std::sin(2 * t) * 90));
      const Timer::time_point start = Timer::now();
      engine->Step(DrawFrame);
      frames.push_back(MillisecondsSince(start));
    }
    Input::FeedRelease(middle);
    engine->Step(DrawFrame);
  }
  std::ranges::sort(frames);
  ReportAtMost("the 99th percentile frame, carrying a piece over a full room",
               frames[frames.size() * 99 / 100], 16.7, "ms");
}
BENCHMARK(CarryOverAFullRoom)->Iterations(2)->Unit(benchmark::kMillisecond);

// One of every piece of the catalogue in the backpack at once, every tab paged through to its end
// and back a page every few frames, every frame drawn at 540 x 960. The panel keeps its eight cells
// and binds them to each page's pieces; `made_at_once` counts the icons that a frame had to draw
// itself, with none made ahead.
void PageThroughTheWholeCatalogue(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterHouse(profile, 0);
  MainUI::Instance()->OnEnterGridBuildingSystemScene();
  while (!GridBuildingSystem::Instance() || !GridBuildingSystem::Instance()->InitFinished()) {
    engine->Step();
  }
  int pieces = 0;
  for (const BuildingSystemFurnitureRow piece : BuildingSystemFurnitureReps()) {
    GameDataManager::GetBackpackLoadData().AddFurnitureIntoBackPack(piece.Id(), 1);
    ++pieces;
  }
  BuildingSystemMainUI::Instance()->OnOpenBackpackButtonClick();
  for (int i = 0; i < 60; ++i) engine->Step(DrawFrame);

  BackpackUI& backpack = *BackpackUI::Instance();
  std::vector<double> frames;
  int pages = 0;
  const size_t made_before = DrawingsMadeAtOnce();
  const auto step = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      const Timer::time_point start = Timer::now();
      engine->Step(DrawFrame);
      frames.push_back(MillisecondsSince(start));
    }
  };
  for (auto _ : state) {
    for (const auto tab : {BackpackUI::TabType::Furniture, BackpackUI::TabType::Base,
                           BackpackUI::TabType::Decorate, BackpackUI::TabType::Friend}) {
      backpack.OnTabClick(tab);
      step(4);
      while (backpack.CurPage() < backpack.PageCount()) {
        backpack.OnNextPageBtnClick();
        ++pages;
        step(4);
      }
      while (backpack.CurPage() > 1) {
        backpack.OnPrePageBtnClick();
        step(4);
      }
    }
  }
  state.counters["pieces"] = pieces;
  state.counters["pages"] = pages;
  state.counters["made_at_once"] = static_cast<double>(DrawingsMadeAtOnce() - made_before);
  std::ranges::sort(frames);
  ReportAtMost("the 99th percentile frame, paging through a backpack of every piece",
               frames[frames.size() * 99 / 100], 16.7, "ms");
}
BENCHMARK(PageThroughTheWholeCatalogue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
