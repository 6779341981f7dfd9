#include "bench/targets.h"
#include "events/cards/card_system.h"
#include "events/cards/panels/card_entrance.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "shell/boot/launch.h"

namespace doorstep {
namespace {

LaunchOptions InASeason() {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.scene = "Scene1_new";
  options.prefs = {{"scene1open_zone_id", 2}};  // prosperity 8, from which the seasons are played
  return options;
}

// The cards' share of every reset of the clock after the launch's: the saved state read into its
// season and the current season found among the table's, which the launch read and checked.
void InitTheCardSeasons(benchmark::State& state) {
  const auto engine = Launch(InASeason());
  for (int i = 0; i < 60; ++i) engine->Step();
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  // A small share of a frame of 16.7 ms, which the clock's reset, as after time away, falls in.
  TimeTarget(state, "the card seasons read at a reset of the clock", 5);
  for (auto _ : state) cards.Init();
  state.counters["seasons"] = static_cast<double>(cards.AllCollectionActivities.size());
}
BENCHMARK(InitTheCardSeasons)->Unit(benchmark::kMillisecond);

// What the HUD asks of the cards each frame, with the entrance shown.
void TickTheCardEntrance(benchmark::State& state) {
  const auto engine = Launch(InASeason());
  for (int i = 0; i < 60; ++i) engine->Step();
  const Ref<Object> hud = Object::FindInScene("MainUI");
  TickCollectionCardEntrance(*hud);
  constexpr int kFrames = 10'000;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = AllocationCount();
    for (int i = 0; i < kFrames; ++i) TickCollectionCardEntrance(*hud);
    allocations += AllocationCount() - before;
  }
  ReportAtMost("allocations of the HUD's card check in 10,000 frames",
               static_cast<double>(allocations) / static_cast<double>(state.iterations()), 0, "");
}
BENCHMARK(TickTheCardEntrance);

}  // namespace
}  // namespace doorstep
