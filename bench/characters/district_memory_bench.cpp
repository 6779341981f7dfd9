#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/characters/held_memory.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "core/session/time_data.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "support/venues.h"

namespace doorstep {
namespace {

constexpr int kStepsInADay = kSecondsForOneDay * Clock::kStepsPerSecond;

// The game alone, with no window, as doorstep-playtest runs it: its peak resident memory over a day
// of the full district, which this process's own benchmarks cannot colour.
void HoldTheFullDistrictInMemory(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  EnterFullDistrict(profile.Path(), district).reset();
  double peak_mib = 0;
  for (auto _ : state) {
    const std::optional<double> peak = PeakResidentMiBAlone(
        profile.Path(), district.scene, fmt::format("wait {}\n", kSecondsForOneDay));
    if (!peak) return state.SkipWithError("doorstep-playtest did not live the day");
    peak_mib = std::max(peak_mib, *peak);
  }
  ReportAtMost("the full district's peak resident memory with no window" + district.suffix,
               peak_mib, 120, "MiB");
}
BENCHMARK(HoldTheFullDistrictInMemory)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every room let; a sample at each dawn, after a first day in which caches fill. The order markers'
// pool grows to the most orders open at once, which a blizzard brings.
void LiveThirtyDays(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path(), district);
  ShowTheActivitiesOnTheHud(*engine, state);
  // The power plant, where there is one, is kept running hour by hour.
  const auto live_a_day = [&] {
    for (int i = 0; i < kStepsInADay; ++i) {
      engine->Step();
      if (i % (kStepsInADay / GAME_HOURS_OF_DAY) == 0) MendThePlant();
    }
  };
  // Where there is weather, that first day is a blizzard, on which nearly every tenant orders in.
  LetHeavySnowFall();
  live_a_day();
  std::vector<Sample> samples;
  for (auto _ : state) {
    live_a_day();
    samples.push_back(TakeSample());
  }
  ReportFlat(samples, "30 days of the full district" + district.suffix);
  ReportAtMost("faults in its thirty days" + district.suffix,
               static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(LiveThirtyDays)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The district loaded afresh, as leaving it and coming back does, and lived in for a second.
void ReloadTheDistrictFiftyTimes(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path(), district);
  ShowTheActivitiesOnTheHud(*engine, state);
  std::vector<Sample> samples;
  for (auto _ : state) {
    SceneManager::LoadNow(district.scene);
    for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step();
    samples.push_back(TakeSample());
  }
  ReportFlat(samples, "50 loads of the full district" + district.suffix);
  ReportAtMost("faults in its loads" + district.suffix, static_cast<double>(TakeFaults().size()), 0,
               "");
}
BENCHMARK(ReloadTheDistrictFiftyTimes)
    ->ArgName("district")
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace doorstep
