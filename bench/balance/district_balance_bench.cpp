#include <fmt/format.h>

#include <fstream>

#include "bench/balance/balance_bot.h"
#include "bench/targets.h"
#include "platform/base/assets.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

// From a new game to district 1's last prosperity level, played by the balance bot. The timeline
// is printed, and kept in build/balance-timeline.txt; docs/balance.md says how to read it.
void PlayDistrictOne(benchmark::State& state) {
  // A new player's: from the title screen and an empty profile, through the tutorial.
  LaunchOptions options = LaunchOptions::Repeatable();
  options.language = LanguageType::English;
  BalanceTimeline timeline;
  for (auto _ : state) {
    BalanceBot bot(options);
    bot.echo = true;
    timeline = bot.Play(12 * 60);
  }
  const std::string printed = timeline.Print();
  std::ofstream(Assets::ProgramDir() / "balance-timeline.txt") << printed;

  const auto minutes = [](std::optional<double> minute) { return minute.value_or(1e9); };
  const auto zone = [&](size_t index) {
    return index < timeline.zone_opened.size() ? timeline.zone_opened[index] : 1e9;
  };
  ReportAtMost("minutes to the first tenant", minutes(timeline.first_tenant), 2, "min");
  ReportAtMost("longest stretch with nothing to buy or claim, first 30 min",
               timeline.longest_idle_first_half_hour, 1, "min");
  ReportAtLeast("minutes to zone 2", zone(0), 30, "min");
  ReportAtMost("minutes to zone 2 ", zone(0), 60, "min");
  ReportAtLeast("minutes to zone 3", zone(1), 120, "min");
  ReportAtMost("minutes to zone 3 ", zone(1), 180, "min");
  ReportAtLeast("minutes to district 1's last level", minutes(timeline.last_level), 300, "min");
  ReportAtMost("minutes to district 1's last level ", minutes(timeline.last_level), 480, "min");
  ReportAtMost("longest wait for a mission, once given", timeline.slowest_mission_minutes, 45,
               "min");
  ReportAtMost("longest stretch with nothing bought or claimed", timeline.longest_idle, 10, "min");
  ReportAtMost("faults in the bot's play", static_cast<double>(TakeFaults().size()), 0, "");
}
BENCHMARK(PlayDistrictOne)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace doorstep
