#include <chrono>

#include "bench/targets.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/scene/scene_manager.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

constexpr double kFrameMilliseconds = 16.7;

void ShowCrowd(Engine& engine) {
  SceneManager::LoadNow("Crowd");
  for (int frame = 0; frame < 5; ++frame) engine.Step(DrawFrame);
}

void DrawFifteenHundredSprites(benchmark::State& state) {
  Engine engine(TestEngineOptions());
  ShowCrowd(engine);
  TimeTarget(state, "a frame of 1,500 sprites at 540 x 960", kFrameMilliseconds);
  for (auto _ : state) engine.Step(DrawFrame);
}
BENCHMARK(DrawFifteenHundredSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every picture is rasterised again several times on the way in; no frame may wait for that.
// The longest frames are those in which the driver makes a new texture page.
void ZoomIntoTheCrowd(benchmark::State& state) {
  Engine engine(TestEngineOptions());
  ShowCrowd(engine);
  std::chrono::duration<double, std::milli> longest{0};
  for (auto _ : state) {
    for (float size = 21; size > 8; size *= 0.99f) {
      Camera::Main()->SetOrthographicSize(size);
      const auto start = std::chrono::steady_clock::now();
      engine.Step(DrawFrame);
      longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
    }
  }
  ReportAtMost("the longest frame of a full zoom", longest.count(), 3 * kFrameMilliseconds, "ms");
}
BENCHMARK(ZoomIntoTheCrowd)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
