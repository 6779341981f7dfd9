#include <chrono>

#include "bench/targets.h"
#include "platform/canvas/text.h"
#include "support/engine_test.h"
#include "ui/lists/ui_circular_scroll_view.h"

namespace doorstep {
namespace {

constexpr std::string_view kList = R"(
  <Canvas><RecyclingList size="900 1400">
    <Row style="card"><Portrait/><Text grow="1"/><PriceButton text="120"/></Row>
  </RecyclingList></Canvas>)";

struct Cost {
  double seconds;
  int cells;
};

// Up and down over the last fifty rows, where a walk from the start would cost the most.
Cost Scroll(int rows) {
  Engine engine(TestEngineOptions());
  const auto list = Template::FromXml(kList).Instantiate()->GetInChildren<UICircularScrollView>();
  list->Init();
  list->refresh_item_call_back = [](Ref<Object> cell, int index) {
    cell->GetInChildren<Text>()->SetContent(std::to_string(index % 50));
  };
  list->ShowList(rows);
  list->Jump2SpecificItem(rows - 50);

  // The quickest lap is the one that nothing else on the machine disturbed.
  std::chrono::duration<double> best(1e9);
  for (int lap = 0; lap < 20; ++lap) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 200; ++frame) {
      list->MoveContent(frame < 100 ? 80 : -80);
      engine.Step();
    }
    best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
  }
  return {best.count(), list->Get<ScrollView>()->Content().GetObject().ChildCount()};
}

void ScrollALongList(benchmark::State& state) {
  for (auto _ : state) {
    const Cost few = Scroll(50), many = Scroll(10'000);
    ReportAtMost("cell objects of a list of 10,000 rows", many.cells, 8, "");
    ReportAtMost("scrolling 10,000 rows, against 50", many.seconds / few.seconds, 1.2, "x");
  }
}
BENCHMARK(ScrollALongList)->Iterations(1);

}  // namespace
}  // namespace doorstep
