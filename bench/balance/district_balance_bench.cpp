#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "bench/balance/balance_bot.h"
#include "bench/targets.h"
#include "platform/base/assets.h"
#include "platform/base/date_time.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

// Holds one play of the district to every target, each figure named with its seed.
void ReportTimeline(const BalanceTimeline& timeline, std::string_view who) {
  const auto minutes = [](std::optional<double> minute) { return minute.value_or(1e9); };
  const auto zone = [&](size_t index) {
    return index < timeline.zone_opened.size() ? timeline.zone_opened[index] : 1e9;
  };
  const auto what = [who](std::string_view figure) { return fmt::format("{}: {}", who, figure); };
  ReportAtMost(what("minutes to the first tenant"), minutes(timeline.first_tenant), 2, "min");
  ReportAtMost(what("longest with nothing to buy or claim, first 30 min"),
               timeline.longest_idle_first_half_hour, 1, "min");
  ReportAtLeast(what("minutes to zone 2"), zone(0), 30, "min");
  ReportAtMost(what("minutes to zone 2 "), zone(0), 60, "min");
  ReportAtLeast(what("minutes to zone 3"), zone(1), 120, "min");
  ReportAtMost(what("minutes to zone 3 "), zone(1), 180, "min");
  ReportAtLeast(what("minutes to district 1's last level"), minutes(timeline.last_level), 300,
                "min");
  ReportAtMost(what("minutes to district 1's last level "), minutes(timeline.last_level), 480,
               "min");
  ReportAtMost(what("longest wait for a mission, once given"), timeline.slowest_mission_minutes, 45,
               "min");
  ReportAtMost(what("longest stretch with nothing bought or claimed"), timeline.longest_idle, 10,
               "min");
}

// A district's figures from its arrival, each named with the district and the seed.
void ReportArrival(const BalanceTimeline& timeline, std::string_view who) {
  const auto what = [who](std::string_view figure) { return fmt::format("{}: {}", who, figure); };
  const double last = timeline.last_level.value_or(1e9);
  ReportAtMost(what("minutes to the first tenant"), timeline.first_tenant.value_or(1e9), 2, "min");
  ReportAtMost(what("longest with nothing to buy or claim, first 30 min"),
               timeline.longest_idle_first_half_hour, 1, "min");
  ReportAtLeast(what("minutes to the district's last level"), last, 360, "min");
  ReportAtMost(what("minutes to the district's last level "), last, 600, "min");
  ReportAtMost(what("longest wait for a mission, once given"), timeline.slowest_mission_minutes, 45,
               "min");
  ReportAtMost(what("longest stretch with nothing bought or claimed"), timeline.longest_idle, 10,
               "min");
  ReportAtLeast(what("lowest coins"), timeline.lowest_coins, 0, "");
}

// The districts after the first, each played from the one before finished: the benchmark, the
// name its figures go by, and the name of its timeline's file.
struct LaterDistrict {
  int district;
  const char* benchmark;
  const char* name;
  const char* file;
};
constexpr LaterDistrict kLaterDistricts[] = {
    {2, "PlayNeonHeights", "Neon Heights", "neon-heights"},
    {3, "PlaySunsetBay", "Sunset Bay", "sunset-bay"},
    {4, "PlayWinterValley", "Winter Valley", "winter-valley"},
};

// A play in English with the seed, repeatable.
LaunchOptions EnglishOptions(int seed) {
  LaunchOptions options = LaunchOptions::Repeatable();
  options.seed = seed;
  options.language = LanguageType::English;
  return options;
}

// From the district before finished to this one's last prosperity level, once for each seed; its
// timeline is kept in build/balance-<file>-<seed>.txt.
void PlayFromTheDistrictBefore(benchmark::State& state, const LaterDistrict& district) {
  const int seed = static_cast<int>(state.range(0));
  BalanceTimeline timeline;
  for (auto _ : state) {
    BalanceBot bot(EnglishOptions(seed));
    bot.arrive_in = district.district;
    bot.echo = true;
    timeline = bot.Play(14 * 60);
  }
  std::ofstream(Assets::ProgramDir() / fmt::format("balance-{}-{}.txt", district.file, seed))
      << timeline.Print();
  ReportArrival(timeline, fmt::format("{}, seed {}", district.name, seed));
  ReportAtMost(fmt::format("{}, seed {}: faults in the bot's play", district.name, seed),
               static_cast<double>(TakeFaults().size()), 0, "");
}

// Seeds 1 to `count`, each played once.
template <int count>
void Seeds(benchmark::internal::Benchmark* bench) {
  bench->ArgName("seed")->DenseRange(1, count)->Iterations(1)->Unit(benchmark::kSecond);
}

// Each district after the first is played once with each of three seeds.
[[maybe_unused]] const bool kLaterDistrictsRegistered = [] {
  for (const LaterDistrict& district : kLaterDistricts) {
    benchmark::RegisterBenchmark(district.benchmark, [&district](benchmark::State& state) {
      PlayFromTheDistrictBefore(state, district);
    })->Apply(Seeds<3>);
  }
  return true;
}();

// From a new game to district 1's last prosperity level, played by the balance bot, once for each
// seed. Each seed's timeline is printed, and kept in build/balance-timeline-<seed>.txt;
// docs/balance.md says how to read it.
void PlayDistrictOne(benchmark::State& state) {
  // A new player's: from the title screen and an empty profile, through the tutorial.
  const int seed = static_cast<int>(state.range(0));
  BalanceTimeline timeline;
  for (auto _ : state) {
    BalanceBot bot(EnglishOptions(seed));
    bot.echo = true;
    timeline = bot.Play(12 * 60);
  }
  const std::string printed = timeline.Print();
  std::ofstream(Assets::ProgramDir() / fmt::format("balance-timeline-{}.txt", seed)) << printed;
  ReportTimeline(timeline, fmt::format("seed {}", seed));
  ReportAtMost(fmt::format("seed {}: faults in the bot's play", seed),
               static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(PlayDistrictOne)->Apply(Seeds<5>);

constexpr int kCareerStartDays = 3;

// The whole game from a new game, in one profile: the tutorial, district 1, and each later
// district bought in the game once the one before reaches its last level, each played to its own
// last level. Each district is held to its own targets, counted from its arrival, and the whole
// to 25-40 hours; its timeline is kept in build/balance-career-<seed>.txt.
void PlayCareerThrowing(benchmark::State& state, int board_rolls_a_day, std::string_view file,
                        std::string_view name) {
  const int seed = static_cast<int>(state.range(0));
  CareerTimeline career;
  for (auto _ : state) {
    // Players begin on any day of the calendar's fortnight: each seed three days after the one
    // before, so that between them the five meet every activity of it, the sign-in week and the
    // upgrade race among them, and each career crosses at least one server midnight.
    LaunchOptions options = EnglishOptions(seed);
    options.clock = DateTime(2027, 1, 4 + kCareerStartDays * (seed - 1), 1).Ticks();
    BalanceBot bot(options);
    bot.echo = true;
    bot.board_rolls_a_day = board_rolls_a_day;
    career = bot.PlayCareer(50 * 60);
  }
  std::ofstream(Assets::ProgramDir() / fmt::format("{}-{}.txt", file, seed)) << career.Print();
  for (const BalanceTimeline& district : career.districts) {
    const auto later =
        std::ranges::find(kLaterDistricts, district.district, &LaterDistrict::district);
    if (later == std::end(kLaterDistricts)) {
      ReportTimeline(district, fmt::format("{}, seed {}", name, seed));
    } else {
      ReportArrival(district, fmt::format("{}, {}, seed {}", name, later->name, seed));
    }
  }
  const auto what = [seed, name](std::string_view figure) {
    return fmt::format("{}, seed {}: {}", name, seed, figure);
  };
  ReportAtLeast(what("districts played to their last level"),
                static_cast<double>(std::ranges::count_if(
                    career.districts, [](const auto& d) { return d.last_level.has_value(); })),
                4, "");
  const double hours = career.finished.value_or(1e9) / 60;
  ReportAtLeast(what("hours of the whole game"), hours, 25, "h");
  ReportAtMost(what("hours of the whole game "), hours, 40, "h");
  ReportAtMost(what("longest stretch with nothing bought or claimed, saving included"),
               career.longest_idle, 10, "min");
  ReportAtMost(what("faults in the bot's play"), static_cast<double>(TakeFaults().size()), 0, "");
}

void PlayTheWholeCareer(benchmark::State& state) {
  PlayCareerThrowing(state, 4, "balance-career", "career");
}
BENCHMARK(PlayTheWholeCareer)->Apply(Seeds<5>);

// The same career for a player who throws all twelve of the board's free dice every server day:
// what the board pays beside the rent. Its timeline is kept in build/balance-every-die-<seed>.txt.
void PlayTheWholeCareerThrowingEveryDie(benchmark::State& state) {
  PlayCareerThrowing(state, 12, "balance-every-die", "career, every die");
}
BENCHMARK(PlayTheWholeCareerThrowingEveryDie)
    ->Arg(2)
    ->ArgName("seed")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace doorstep
