/*
 * Runs the benchmarks and turns their outcome into a table of figures and an exit status. Time
 * targets are stored by label while a benchmark runs, and the reporter looks them up when its runs
 * are reported; other figures go straight into the same list. Replaced allocation operators keep a
 * count for each thread. Three flags, recognised only as the first argument, run another entry
 * point instead.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <new>
#include <string_view>
#include <vector>

#include "bench/targets.h"
#include "bench/window/in_window.h"
#include "platform/base/fault.h"

namespace doorstep {
namespace {

struct Figure {
  std::string what;
  double value;
  double target;
  bool at_most;
  std::string unit;

  bool Met() const { return at_most ? value <= target : value >= target; }
};

std::vector<Figure> figures;
std::map<std::string, double> time_targets;  // By the benchmark's label.
thread_local int64_t allocations = 0;

// A benchmark runs several times while it settles on an iteration count; the last run holds.
void Record(Figure figure) {
  // The text is the figure's identity, so two benchmarks that report the same wording would leave
  // only the later figure.
  std::erase_if(figures, [&](const Figure& each) { return each.what == figure.what; });
  figures.push_back(std::move(figure));
}

class Reporter : public benchmark::ConsoleReporter {
 public:
  Reporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) Fault("{}: {}", run.benchmark_name(), run.error_message);
      if (const auto target = time_targets.find(run.report_label); target != time_targets.end()) {
        // The accumulated time is in seconds over all iterations: 0.5 s over 1,000 iterations
        // gives 0.5 ms.
        ReportAtMost(target->first, 1000 * run.real_accumulated_time / run.iterations,
                     target->second, "ms");
      }
    }
  }
};

bool PrintFigures() {
  fmt::print("\n");
  for (const Figure& figure : figures) {
    fmt::print("{:<6} {:<64} {:>10.4g} {:<4} (at {} {:g})\n", figure.Met() ? "ok" : "MISSED",
               figure.what, figure.value, figure.unit, figure.at_most ? "most" : "least",
               figure.target);
  }
  return std::ranges::all_of(figures, &Figure::Met);
}

}  // namespace

void ReportAtMost(std::string what, double figure, double target, std::string unit) {
  Record({std::move(what), figure, target, true, std::move(unit)});
}

void ReportAtLeast(std::string what, double figure, double target, std::string unit) {
  Record({std::move(what), figure, target, false, std::move(unit)});
}

void TimeTarget(benchmark::State& state, std::string what, double most_milliseconds) {
  // The label is set before the text is moved into the map, and both must match for the reporter
  // to find the target.
  state.SetLabel(what);
  time_targets[std::move(what)] = most_milliseconds;
}

int64_t AllocationCount() { return allocations; }

}  // namespace doorstep

#if !__has_feature(address_sanitizer)
// Array new is counted too, since its default form calls this one. Under the address sanitizer
// these replacements are left out and the count stays zero.
[[gnu::noinline]] void* operator new(size_t size) {
  ++doorstep::allocations;
  // malloc(0) may return null, so at least one byte is requested and null can only mean failure.
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

int main(int argc, char** argv) {
  // The game run in a window of its own, for a benchmark that measures it from outside.
  if (argc > 1 && std::string_view(argv[1]) == "--in-window") {
    return doorstep::PlayInWindow({argv + 2, argv + argc});
  }
  if (argc > 1 && std::string_view(argv[1]) == "--full-district") {
    return doorstep::MakeFullDistrictInWindow({argv + 2, argv + argc});
  }
  if (argc > 1 && std::string_view(argv[1]) == "--flakes-alone") {
    return doorstep::LetFlakesFallAlone({argv + 2, argv + argc});
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  doorstep::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The table comes first in the condition, so it is printed even when there are faults.
  return doorstep::PrintFigures() && !doorstep::HasFaults() ? 0 : 1;
}
