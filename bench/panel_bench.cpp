/*
 * Measures a dialog from opening to its first drawn frame, and the cost of stepping the engine
 * while 20 panels sit idle, in allocations as well as time.
 */
#include "bench/targets.h"
#include "platform/render/draw.h"
#include "platform/scene/engine.h"
#include "support/engine_test.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {
namespace {

// The question is new each time, so that it has to be shaped and drawn.
void OpenADialog(benchmark::State& state) {
  Engine engine(TestEngineOptions());
  int count = 0;
  const auto open = [&] {
    SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::RemindAgain, "扩建",
                                        fmt::format("要花 {} 金币扩建这栋楼吗？", ++count), "确定",
                                        "取消");
    engine.Step(DrawFrame);
  };
  // One opening before the loop leaves a dialog for the first iteration to close, and keeps
  // first-use work out of the timing.
  open();
  TimeTarget(state, "opening a dialog and drawing its first frame", 16.7);
  for (auto _ : state) {
    state.PauseTiming();
    SecondConfirmUI::Instance()->Close();
    engine.Step();
    state.ResumeTiming();
    open();
  }
}
BENCHMARK(OpenADialog);

void StepIdlePanels(benchmark::State& state) {
  Engine engine(TestEngineOptions());
  for (int i = 0; i < 20; ++i) Instantiate("Test/GalleryUI");
  for (int i = 0; i < 5; ++i) engine.Step();

  const int64_t before = AllocationCount();
  for (int i = 0; i < 60; ++i) engine.Step();
  // The difference is taken before anything is reported, because building the report's strings
  // allocates on this same thread and would break the target of zero.
  const int64_t allocations = AllocationCount() - before;
  ReportAtMost("allocations in 60 steps with 20 idle panels", allocations, 0, "");
  TimeTarget(state, "a step with 20 idle panels", 0.01);
  for (auto _ : state) engine.Step();
}
BENCHMARK(StepIdlePanels);

}  // namespace
}  // namespace doorstep
