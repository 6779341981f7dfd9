// The board game's scene: its first frame after the load, a frame of the board at rest, and the
// memory over fifty trips there and back.

#include <unistd.h>
#include <chrono>
#include <fstream>

#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "events/board/board_entry.h"
#include "events/board/board_map.h"
#include "events/board/chess_data_server.h"
#include "events/board/minigames/chess_mini_game_camera_ui.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "shell/boot/launch.h"

namespace doorstep {
namespace {

using Timer = std::chrono::steady_clock;

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A district, its HUD showing the calendar's buttons, with the shipped map in hand as if the server
// had sent it.
std::unique_ptr<Engine> District(const TemporaryFolder& profile, benchmark::State& state) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.profile = profile.Path();
  options.scene = "Scene1_new";
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}, {"bFirstEnterGame", 1}};
  std::unique_ptr<Engine> engine = Launch(options);
  for (int i = 0; i < 120; ++i) engine->Step();
  ShowTheActivitiesOnTheHud(*engine, state);
  ChessDataServer::Instance()->SetMap(chess::ReadBoardMap(Json::Parse(*ReadFile(
      Assets::ProgramDir() / "content/server/files/Activity_Chinese/chessData_Chinese.json"))));
  return engine;
}

// The frame in which the board first shows, drawn.
double EnterAndDrawFirstFrame(Engine& engine) {
  EnterChessScene();
  while (SceneManager::ActiveScene() != "Scene_Chess") engine.Step();
  const Timer::time_point start = Timer::now();
  engine.Step(DrawFrame);
  return std::chrono::duration<double, std::milli>(Timer::now() - start).count();
}

void GoHome(Engine& engine) {
  LeaveChessScene();
  while (SceneManager::ActiveScene() != "Scene1_new") engine.Step();
  for (int i = 0; i < 30; ++i) engine.Step();
}

void BoardFirstFrame(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = District(profile, state);
  double slowest = 0;
  for (auto _ : state) {
    slowest = std::max(slowest, EnterAndDrawFirstFrame(*engine));
    state.PauseTiming();
    GoHome(*engine);
    state.ResumeTiming();
  }
  ReportAtMost("the board's first frame after its load, drawn", slowest, 350, "ms");
}
BENCHMARK(BoardFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

void BoardFrame(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = District(profile, state);
  EnterAndDrawFirstFrame(*engine);
  for (int i = 0; i < 60; ++i) engine->Step(DrawFrame);
  TimeTarget(state, "a frame of the board at rest, drawn", 1000 * Clock::kStep);
  for (auto _ : state) engine->Step(DrawFrame);
}
BENCHMARK(BoardFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The camera's viewfinder drifting in and out of focus: the blur only fades pictures caught as it
// opened, so a frame costs no more than the board's.
void BoardCameraFrame(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = District(profile, state);
  EnterAndDrawFirstFrame(*engine);
  for (const chess::MiniGameData& game : ChessDataServer::Instance()->Map()->miniGames) {
    if (game.type == static_cast<int>(chess::MiniGameType::Camera)) {
      ChessMiniGameCameraUI::Instance()->Open(game.rewardGroups);
    }
  }
  // Past the tenant's pose and the curtain, into the sweep.
  for (int i = 0; i < 4 * Clock::kStepsPerSecond; ++i) engine->Step(DrawFrame);
  TimeTarget(state, "a frame of the camera's focus sweep, drawn", 1000 * Clock::kStep);
  for (auto _ : state) engine->Step(DrawFrame);
}
BENCHMARK(BoardCameraFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BoardTripsMemory(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = District(profile, state);
  constexpr double kMiB = 1 << 20;
  for (auto _ : state) {
    // Every load draws its texts anew onto the pages kept for text, whose old words stay until
    // the oldest page goes: their four pages of 4 MiB fill over the first thirty to forty trips,
    // and then hold (docs/performance.md, "The board's trips and the text pages").
    EnterAndDrawFirstFrame(*engine);
    GoHome(*engine);
    const double first = ResidentMiB();
    const double first_pages = static_cast<double>(TextureBytes()) / kMiB;
    for (int i = 1; i < 50; ++i) {
      EnterAndDrawFirstFrame(*engine);
      GoHome(*engine);
    }
    // The text pages' own bound: the four kept and the texture handed on from the one dropped,
    // five of 4 MiB, less the one there after the first trip. Once they have filled the figure
    // reads the limit, and can go no higher from text: any other page still held fails it.
    ReportAtMost("texture pages gained over the first 50 trips to the board and back",
                 static_cast<double>(TextureBytes()) / kMiB - first_pages, 16, "MiB");
    ReportAtMost("memory gained over the first 50 trips", ResidentMiB() - first, 24, "MiB");
    // The oldest text page goes for a fifth some trips later, and gives its texture to the next:
    // after that, nothing more may grow.
    for (int i = 0; i < 25; ++i) {
      EnterAndDrawFirstFrame(*engine);
      GoHome(*engine);
    }
    const double before = ResidentMiB();
    for (int i = 0; i < 50; ++i) {
      EnterAndDrawFirstFrame(*engine);
      GoHome(*engine);
    }
    ReportAtMost("memory gained over 50 trips after the first 75", ResidentMiB() - before, 2,
                 "MiB");
  }
}
BENCHMARK(BoardTripsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
