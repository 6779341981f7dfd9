#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/hud/activities_on_hud.h"
#include "bench/targets.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "events/festivals/festival_manager.h"
#include "events/festivals/festival_scenery.h"
#include "platform/base/clock.h"
#include "platform/render/draw.h"
#include "platform/storage/temporary_folder.h"

namespace doorstep {
namespace {

constexpr int kLastMinute = 22 * 60 + 40;

// The sky lanterns still rising, of every flight.
size_t LanternsInTheAir() {
  size_t count = 0;
  for (const Ref<KongMingLantern>& flights : FindAllOfType<KongMingLantern>()) {
    if (const Ref<Object> root = flights->GetObject().Search("Flights")) {
      count += root->Children().size();
    }
  }
  return count;
}

int64_t MinuteOfDay() {
  const TimeData& time = TimeManager::Instance().Time();
  return time.hour * 60 + time.minute;
}

// A night of the Spring Festival in the full first district at five times the speed, each frame
// drawn as software OpenGL draws it: from 19:50 of the game's clock, through the fireworks and the
// flights of sky lanterns at 20:00 and 22:00, sixteen each, to 22:40; and the same night without
// the festival, to set its figure beside.
void DrawAFestivalNightAtFiveTimesSpeed(benchmark::State& state) {
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path());
  const bool festive = state.range(0) == 1;
  if (festive) {
    Vals::Instance().debug_mod = true;
    TimeManager::Instance().SetTestServerTime("2027-02-07 19:00:00");
  }
  for (int i = 0; i < 2 * Clock::kStepsPerSecond; ++i) engine->Step();
  ShowTheActivitiesOnTheHud(*engine, state);
  const Ref<FestivalManager> festival = FestivalManager::Instance();
  if (festive && (!festival || !festival->Loaded())) {
    return state.SkipWithError("no festival dressed");
  }

  std::vector<double> frames;
  size_t most_in_the_air = 0;
  for (auto _ : state) {
    TimeManager& clock = TimeManager::Instance();
    TimeData time = clock.Time();
    time.hour = 19;
    time.minute = 50;
    clock.SetTime(time);
    Clock::SetTimeScale(5);
    while (MinuteOfDay() < kLastMinute) {
      const auto start = std::chrono::steady_clock::now();
      engine->Step(DrawFrame);
      frames.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      most_in_the_air = std::max(most_in_the_air, LanternsInTheAir());
    }
  }
  std::ranges::sort(frames);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["lanterns_in_the_air"] = static_cast<double>(most_in_the_air);
  ReportAtMost(festive ? "the 99th percentile frame of a festival night at five times the speed"
                       : "the 99th percentile frame of a plain night at five times the speed",
               frames[frames.size() * 99 / 100], 16.7, "ms");
}
BENCHMARK(DrawAFestivalNightAtFiveTimesSpeed)
    ->ArgName("festival")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace doorstep
