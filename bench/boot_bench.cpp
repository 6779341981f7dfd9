/*
 * Times a returning player's way in: from launch to a drawn title screen, from launch through to
 * the district, and then single steps of that district while it stands empty. Each benchmark
 * launches its own engine, and the game moves on only as Step is called, scene changes included.
 */
#include <chrono>

#include "bench/targets.h"
#include "platform/base/clock.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "shell/boot/launch.h"

namespace doorstep {
namespace {

LaunchOptions ReturningPlayer() {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.prefs = {{"PrivacyStatementAndUserAgree", 1}};
  return options;
}

void LaunchToFirstFrame(benchmark::State& state) {
  TimeTarget(state, "from the launch to the title screen, drawn", 350);
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = Launch(ReturningPlayer());
    while (SceneManager::ActiveScene() != "Login") engine->Step();
    engine->Step(DrawFrame);
    // Teardown stays out of the figure, yet happens here so that the old engine is gone before the
    // next Launch.
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

// The wait is the frames that the bar takes, and whatever a frame's work overruns its step.
void TitleToDistrict(benchmark::State& state) {
  using Timer = std::chrono::steady_clock;
  for (auto _ : state) {
    const std::unique_ptr<Engine> engine = Launch(ReturningPlayer());
    double seconds = 0;
    while (SceneManager::ActiveScene() != "Scene1_new") {
      const Timer::time_point start = Timer::now();
      engine->Step();
      const std::chrono::duration<double> work = Timer::now() - start;
      // A step that finishes early still counts for its full kStep, so the sum is the player's
      // wait and not just the work.
      seconds += std::max<double>(work.count(), Clock::kStep);
    }
    ReportAtMost("from the title screen to the district; the bar takes 1.1", seconds, 1.6, "s");
  }
}
BENCHMARK(TitleToDistrict)->Iterations(1)->Unit(benchmark::kMillisecond);

void EmptyDistrictStep(benchmark::State& state) {
  LaunchOptions options = ReturningPlayer();
  options.scene = "Scene1_new";
  const std::unique_ptr<Engine> engine = Launch(options);
  // The factor 1000 turns kStep's seconds into milliseconds: a step of 0.02 s would be allowed 1
  // ms.
  TimeTarget(state, "a step of an empty district; 5 % of a core", 0.05 * 1000 * Clock::kStep);
  for (auto _ : state) engine->Step();
}
BENCHMARK(EmptyDistrictStep)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace doorstep
