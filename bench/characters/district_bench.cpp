#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "characters/grid/a_star.h"
#include "characters/grid/game_map.h"
#include "core/session/game_manager.h"
#include "core/session/time_data.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/storage/temporary_folder.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "ui/camera/camera_move_controller.h"

namespace doorstep {
namespace {

// From the first room of the first zone to the last of the third, and never from the cache.
void FindAPathAcrossTheDistrict(benchmark::State& state) {
  const std::unique_ptr<Engine> engine = EnterDistrict({});
  MapGrid& grid = GameMapManager::Instance()->GetGameMap(GameMapType::eRole)->Grid();
  const auto& rooms = RoomManager::Instance()->Rooms();
  GridNode* from = grid.GetNodeByWorldPos(rooms.front()->RoomCenter()->Position());
  GridNode* to = grid.GetNodeByWorldPos(rooms.back()->RoomCenter()->Position());
  TimeTarget(state, "a path across the district", 0.5);
  for (auto _ : state) {
    grid.ForgetPaths();
    if (!AStar::Instance().Search(grid, from, to)) state.SkipWithError("no path");
  }
}
BENCHMARK(FindAPathAcrossTheDistrict);

void LiveTenDaysWithEveryRoomLet(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path());

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    GameManager::Instance()->SetClickTime();
    for (int i = 0; i < kSecondsForOneDay * Clock::kStepsPerSecond; ++i) engine->Step();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  ReportAtLeast("the full district's speed with no window",
                static_cast<double>(state.iterations() * kSecondsForOneDay) / took.count(), 200,
                "x");
  ReportAtMost("faults in its ten days", static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(LiveTenDaysWithEveryRoomLet)->Iterations(10)->Unit(benchmark::kSecond);

// Frames of the full district at the phone's size, zoomed fully out, as software OpenGL draws them.
// The profile stays in the build folder, to be played by hand:
//   build/doorstep-playtest --profile build/profiles/district1 --scene Scene1_new -
void DrawTheFullDistrictZoomedOut(benchmark::State& state) {
  const std::filesystem::path profile = Assets::ProgramDir() / "profiles" / "district1";
  std::filesystem::remove_all(profile);
  std::filesystem::create_directories(profile);
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile);

  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  camera->SetCameraOrthographicSize(camera->LargestSize());
  camera->SetCameraPos(camera->Position());
  for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step(DrawFrame);

  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine->Step(DrawFrame);
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::ranges::sort(frames);
  ReportAtMost("the 99th percentile frame of the full district, zoomed out",
               frames[frames.size() * 99 / 100], 16.7, "ms");
}
BENCHMARK(DrawTheFullDistrictZoomedOut)
    ->Iterations(20 * Clock::kStepsPerSecond)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
