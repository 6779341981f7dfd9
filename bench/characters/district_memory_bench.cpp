#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "core/session/time_data.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/fault.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/temporary_folder.h"
#include "support/venues.h"

extern char** environ;

namespace doorstep {
namespace {

constexpr int kStepsInADay = kSecondsForOneDay * Clock::kStepsPerSecond;

// The high-water mark of a running process's resident memory. Its rusage will not do: a child that
// was spawned carries the parent's mark over its exec.
double PeakResidentMiB(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
  }
  return 0;
}

// The game alone, with no window, as doorstep-playtest runs it: its peak resident memory over a day
// of the full district, which this process's own benchmarks cannot colour.
void HoldTheFullDistrictInMemory(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  EnterFullDistrict(profile.Path(), district).reset();
  const std::string program = (Assets::ProgramDir() / "doorstep-playtest").string();
  const std::string folder = profile.Path().string();
  double peak_mib = 0;
  for (auto _ : state) {
    int script[2];
    if (pipe(script) != 0) return state.SkipWithError("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, script[1]);
    std::vector<std::string> words{program, "--profile", folder, "--scene", district.scene, "-"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(script[0]);
    const std::string lines = fmt::format("wait {}\n", kSecondsForOneDay);
    const bool written = !failed && write(script[1], lines.data(), lines.size()) ==
                                        static_cast<ssize_t>(lines.size());
    close(script[1]);
    if (failed) return state.SkipWithError("doorstep-playtest did not start");
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      peak_mib = std::max(peak_mib, PeakResidentMiB(child));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return state.SkipWithError("doorstep-playtest did not live the day");
    }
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

struct Sample {
  int objects;
  double heap_mib;
};

Sample Take() { return {Object::Count(), HeapInUse()}; }

// How far the last sixth of the samples stands above the first, on average, so that what comes and
// goes within a day does not count.
template <class Figure>
double Rise(const std::vector<Sample>& samples, Figure figure) {
  const size_t few = std::max<size_t>(1, samples.size() / 6);
  double early = 0;
  double late = 0;
  for (size_t i = 0; i < few; ++i) {
    early += figure(samples[i]) / static_cast<double>(few);
    late += figure(samples[samples.size() - 1 - i]) / static_cast<double>(few);
  }
  return late - early;
}

void ReportFlat(const std::vector<Sample>& samples, const std::string& over) {
  const auto objects = [](const Sample& s) { return static_cast<double>(s.objects); };
  ReportAtMost("objects gained over " + over, 100 * Rise(samples, objects) / objects(samples[0]), 1,
               "%");
  ReportAtMost("heap gained over " + over,
               Rise(samples, [](const Sample& s) { return s.heap_mib; }), 1, "MiB");
}

// Every room let; a sample at each dawn, after a first day in which caches fill. The order markers'
// pool grows to the most orders open at once, which a blizzard brings.
void LiveThirtyDays(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const TemporaryFolder profile;
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile.Path(), district);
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
    samples.push_back(Take());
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
  std::vector<Sample> samples;
  for (auto _ : state) {
    SceneManager::LoadNow(district.scene);
    for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step();
    samples.push_back(Take());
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
