/*
 * Times one engine step while the camera moves, in a launched scene that has first run 120 steps
 * and then had two objects switched off.
 */
#include "bench/targets.h"
#include "core/camera/camera_move_controller.h"
#include "platform/scene/engine.h"
#include "shell/boot/launch.h"

namespace doorstep {
namespace {

// The first district, with its rooms and its income switched off.
void StepTheHud(benchmark::State& state) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.scene = "Scene1_new";
  const auto engine = Launch(options);
  for (int i = 0; i < 120; ++i) engine->Step();
  for (const std::string_view name : {"GameApp", "Zones"})
    Object::FindInScene(name)->SetActive(false);

  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  float x = 0;
  TimeTarget(state, "a step of the HUD over a moving camera", 0.02);
  for (auto _ : state) {
    // The assignment inside the braces carries x forward, so each step sees a new position; 9.95
    // wraps to about 0.05.
    camera->SetCameraPos({x = std::fmod(x + 0.1f, 10.f), 0});
    engine->Step();
  }
}
BENCHMARK(StepTheHud);

}  // namespace
}  // namespace doorstep
