#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/characters/full_district.h"
#include "bench/targets.h"
#include "bench/window/in_window.h"
#include "platform/base/assets.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/storage/temporary_folder.h"

extern char** environ;

namespace doorstep {
namespace {

using namespace std::chrono_literals;

// Long enough for the game to be up and its drawings made; then the measured time. The way it drew
// before it kept its picture is measured for less, since only its rate is wanted.
constexpr auto kWarmUp = 6s;
constexpr auto kMeasured = 20s;
constexpr auto kMeasuredBefore = 10s;
// The environment variable that has the game draw every frame whole, as it did before.
constexpr const char* kDrawEverything = "DOORSTEP_DRAW_EVERYTHING=1";
// Every renderer recorded into every frame, as before renderers reported their changes.
constexpr const char* kRecordWhole = "DOORSTEP_RECORD_WHOLE=1";

pid_t Spawn(const std::vector<std::string>& words, const std::vector<std::string>& environment,
            std::optional<int> display_fd = std::nullopt) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& each : environment) envp.push_back(const_cast<char*>(each.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (display_fd) posix_spawn_file_actions_adddup2(&actions, *display_fd, 3);
  pid_t child = 0;
  const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? 0 : child;
}

// A display of its own, big enough for the phone's size at full resolution.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1200x2000x24", "-nolisten", "tcp"},
                    Environment(), pipe_ends[1]);
    close(pipe_ends[1]);
    std::string number;
    for (char c; server_ && read(pipe_ends[0], &c, 1) == 1 && c != '\n';) number += c;
    close(pipe_ends[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (!server_) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  const std::string& Name() const { return name_; }

  // This process's, with none of its own displays.
  static std::vector<std::string> Environment() {
    std::vector<std::string> environment;
    for (char** each = environ; *each; ++each) {
      const std::string_view entry = *each;
      if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
          !entry.starts_with("DOORSTEP_DRAW_EVERYTHING=") &&
          !entry.starts_with("DOORSTEP_RECORD_WHOLE=")) {
        environment.emplace_back(entry);
      }
    }
    return environment;
  }

 private:
  pid_t server_ = 0;
  std::string name_;
};

// User and system time of every thread of the process so far, in seconds.
double CpuSeconds(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), {});
  const size_t after_name = stat.rfind(')');
  if (after_name == std::string::npos) return 0;
  std::istringstream fields(stat.substr(after_name + 2));
  std::string skipped;
  for (int field = 3; field < 14; ++field) fields >> skipped;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Cost {
  // Percent of a core.
  double cpu = 0;
  double p99_ms = 0;
  double longest_ms = 0;
  int frames = 0;
};

struct Play {
  std::string scene;
  std::string size;
  const std::filesystem::path* profile;
  std::string finger;
};

// Runs the program for the warm-up and then `measured`, and takes its CPU time per wall second in
// percent of a core; none if it did not start or did not end well when asked to.
std::optional<double> CpuOf(const std::vector<std::string>& words,
                            const std::vector<std::string>& environment,
                            std::chrono::seconds measured) {
  const pid_t child = Spawn(words, environment);
  if (!child) return std::nullopt;
  std::this_thread::sleep_for(kWarmUp);
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds(child);
  std::this_thread::sleep_for(measured);
  const double cpu = CpuSeconds(child) - cpu_start;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return 100 * cpu / wall;
}

// Runs the game in a window for the warm-up and then `measured`, and takes its cost.
std::optional<Cost> Measure(const VirtualDisplay& display, const Play& play,
                            std::chrono::seconds measured, bool before,
                            bool recorded_whole = false) {
  const TemporaryFolder copy;
  std::filesystem::copy(*play.profile, copy.Path(), std::filesystem::copy_options::recursive);
  const std::filesystem::path results = copy.Path() / "frames.txt";
  std::vector<std::string> environment = VirtualDisplay::Environment();
  environment.push_back("DISPLAY=" + display.Name());
  if (before) environment.emplace_back(kDrawEverything);
  if (recorded_whole) environment.emplace_back(kRecordWhole);
  const std::string warm_up = std::to_string(std::chrono::duration<double>(kWarmUp).count());
  const std::optional<double> cpu =
      CpuOf({(Assets::ProgramDir() / "doorstep-bench").string(), "--in-window", play.scene,
             play.size, copy.Path().string(), results.string(), warm_up, play.finger},
            environment, measured);
  if (!cpu) return std::nullopt;
  Cost cost{.cpu = *cpu};
  std::ifstream(results) >> cost.frames >> cost.p99_ms >> cost.longest_ms;
  return cost;
}

// As many flakes as the valley's window shows at once under each sky, and how many pixels across
// they are there on average (counted in the window at 540 x 960).
struct FlakesOnScreen {
  int count;
  int pixels;
};
constexpr FlakesOnScreen kFlakesOnScreen[] = {{0, 0}, {38, 7}, {110, 11}};

// What those flakes cost alone (`--flakes-alone`), drawn on the one thread that draws them, with
// none of the driver's threads to wake: the least that the driver can draw them for.
std::optional<double> CostOfTheFlakesAlone(const VirtualDisplay& display, FlakesOnScreen flakes) {
  std::vector<std::string> environment = VirtualDisplay::Environment();
  environment.push_back("DISPLAY=" + display.Name());
  environment.emplace_back("LP_NUM_THREADS=0");
  return CpuOf({(Assets::ProgramDir() / "doorstep-bench").string(), "--flakes-alone",
                std::to_string(flakes.count), std::to_string(flakes.pixels)},
               environment, kMeasuredBefore);
}

// The full district on the profile, under the sky, a second into it.
void MakeFullDistrictProfile(const std::filesystem::path& profile, const BenchDistrict& district,
                             EWeatherType sky) {
  const std::unique_ptr<Engine> engine = EnterFullDistrict(profile, district);
  TurnTheWeatherTo(sky);
  for (int i = 0; i < Clock::kStepsPerSecond; ++i) engine->Step();
}

// The game's whole process in a real window on software OpenGL: its CPU time per wall second on
// screens where little or much moves, and its frames while the camera pans; each beside the same
// figure for every frame drawn whole.
void CostOfTheGameInAWindow(benchmark::State& state) {
  const VirtualDisplay display;
  if (display.Name().empty()) return state.SkipWithError("Xvfb did not start");
  const TemporaryFolder fresh;
  const TemporaryFolder full;
  EnterFullDistrict(full.Path()).reset();

  struct Case {
    std::string what;
    Play play;
    double most_cpu;
  };
  const Case cases[] = {
      {"the terms and privacy window", {"Login", "540x960", &fresh.Path(), "still"}, 5},
      {"a panel over a new district, nobody moving",
       {"Scene1_new", "540x960", &fresh.Path(), "panel"},
       5},
      {"the full district, its tenants about, the camera still",
       {"Scene1_new", "540x960", &full.Path(), "still"},
       50},
  };
  for (auto _ : state) {
    for (const Case& each : cases) {
      const auto now = Measure(display, each.play, kMeasured, false);
      const auto recorded = Measure(display, each.play, kMeasuredBefore, false, true);
      const auto before = Measure(display, each.play, kMeasuredBefore, true);
      if (!now || !recorded || !before) {
        return state.SkipWithError("the game did not run in its window");
      }
      ReportAtMost(fmt::format("CPU per second, {} (recorded whole: {:.1f}; before: {:.0f})",
                               each.what, recorded->cpu, before->cpu),
                   now->cpu, each.most_cpu, "%");
    }
    for (const std::string size : {"540x960", "1080x1920"}) {
      const Play pan{"Scene1_new", size, &full.Path(), "pan"};
      const auto now = Measure(display, pan, kMeasured, false);
      const auto before = Measure(display, pan, kMeasuredBefore, true);
      if (!now || !before) return state.SkipWithError("the game did not run in its window");
      ReportAtMost(fmt::format("99th percentile frame, panning in a window at {} (before: {:.1f})",
                               size, before->p99_ms),
                   now->p99_ms, 16.7, "ms");
      ReportAtMost(fmt::format("longest frame, panning in a window at {} (before: {:.1f})", size,
                               before->longest_ms),
                   now->longest_ms, 50, "ms");
      state.counters["cpu_panning_" + size] = now->cpu;
      state.counters["cpu_panning_before_" + size] = before->cpu;
    }
  }
}
BENCHMARK(CostOfTheGameInAWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Each full district as it opens, its tenants about and the camera still, under each of its skies,
// beside the same with every frame drawn whole: what moves there of itself, the valley's snow, the
// signs' neon and the bay's water, is drawn where it moves.
void CostOfEachFullDistrictInAWindow(benchmark::State& state) {
  const BenchDistrict district = BenchDistrict::Numbered(static_cast<int>(state.range(0)));
  const auto sky = static_cast<EWeatherType>(state.range(1));
  const VirtualDisplay display;
  if (display.Name().empty()) return state.SkipWithError("Xvfb did not start");
  const TemporaryFolder full;
  MakeFullDistrictProfile(full.Path(), district, sky);
  constexpr std::string_view kSkies[] = {"", ", light snow falling", ", heavy snow falling"};
  const Play still{district.scene, "540x960", &full.Path(), "settled"};
  const FlakesOnScreen flakes = kFlakesOnScreen[static_cast<int>(sky) % 3];
  for (auto _ : state) {
    const auto now = Measure(display, still, kMeasured, false);
    const auto before = Measure(display, still, kMeasuredBefore, true);
    if (!now || !before) return state.SkipWithError("the game did not run in its window");
    // Only beside the game's own figure: it is reported whether or not they ran.
    std::string alone;
    if (flakes.count > 0) {
      const std::optional<double> cost = CostOfTheFlakesAlone(display, flakes);
      alone = cost ? fmt::format("; {} flakes alone: {:.1f}", flakes.count, *cost)
                   : fmt::format("; {} flakes alone did not run", flakes.count);
      if (cost) state.counters["flakes_alone"] = *cost;
    }
    ReportAtMost(
        fmt::format("CPU per second, the full district{}{}, the camera still (before: "
                    "{:.0f}{})",
                    district.suffix, kSkies[static_cast<int>(sky) % 3], before->cpu, alone),
        now->cpu, 20, "%");
  }
}
BENCHMARK(CostOfEachFullDistrictInAWindow)
    ->ArgNames({"district", "weather"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Args({4, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int MakeFullDistrictInWindow(std::span<char*> arguments) {
  if (arguments.size() != 3) {
    fmt::print(stderr, "expected DISTRICT WEATHER PROFILE\n");
    return 2;
  }
  const std::optional<int> district = TryParseInt(arguments[0]);
  const std::optional<int> sky = TryParseInt(arguments[1]);
  if (!district || !sky || *district < 1 || *district > 4 || *sky < 0 || *sky > 2) return 2;
  std::filesystem::create_directories(arguments[2]);
  MakeFullDistrictProfile(arguments[2], BenchDistrict::Numbered(*district),
                          static_cast<EWeatherType>(*sky));
  return 0;
}

}  // namespace doorstep
