/*
 * Times skeletal animation at three scales: stepping a crowded scene, posing one figure and
 * loading the rig that all three share. The crowd case also counts allocations and fails if no
 * animation event was heard.
 */
#include "bench/targets.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/base/per_run.h"
#include "platform/scene/engine.h"

namespace doorstep {
namespace {

constexpr int kObjects = 5000;
constexpr int kSkeletons = 250;
constexpr std::string_view kRig = "Rigs/People/Teacher";

void StepACrowd(benchmark::State& state) {
  Engine engine;
  int heard = 0;
  for (int i = 0; i < kObjects; ++i) {
    const Ref<Object> object = Object::Create("Thing");
    // Objects 0 to 249 get a skeleton; the other 4,750 stay bare but still belong to the crowd.
    if (i >= kSkeletons) continue;
    const Ref<SkeletonAnimation> figure = object->Add<SkeletonAnimation>();
    figure->SetRig(kRig);
    figure->Loop(i % 2 == 0 ? "zou" : "RZ_QS");
    // Staggers the figures from 0 to 2.49, so they don't all pose at the same moment.
    figure->SetTrackTime(0, i * 0.01f);
    figure->on_event.Add(figure, [&heard] { ++heard; });
    figure->on_complete.Add(figure, [&heard] { ++heard; });
  }
  for (int i = 0; i < 120; ++i) engine.Step();

  // Counted only after 120 warm-up steps, so setup and first-use allocations stay out of the
  // difference.
  const int64_t before = AllocationCount();
  for (int i = 0; i < 120; ++i) engine.Step();
  const int64_t allocations = AllocationCount() - before;
  ReportAtMost("allocations in 120 warm steps of that crowd", allocations, 0, "");
  TimeTarget(state, "a step with 5,000 objects and 250 skeletons", 0.3);
  for (auto _ : state) engine.Step();
  if (heard == 0) state.SkipWithError("the skeletons did not play");
}
BENCHMARK(StepACrowd);

void PoseAPerson(benchmark::State& state) {
  Engine engine;
  const Ref<SkeletonAnimation> figure = Object::Create("Tenant")->Add<SkeletonAnimation>();
  figure->SetRig(kRig);
  figure->Loop("pao_b");
  float time = 0;
  for (auto _ : state) {
    // Moves the time on each pass, wrapping below 10, so no two successive passes ask for the same
    // pose.
    figure->SetTrackTime(0, time = std::fmod(time + 0.01f, 10.f));
    benchmark::DoNotOptimize(figure->CurrentPose());
  }
}
BENCHMARK(PoseAPerson);

void LoadThePeoplesRig(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rig::Load(kRig));
    // Sits inside the timed loop, so its cost is part of the load figure.
    EndRun();
  }
}
BENCHMARK(LoadThePeoplesRig)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
