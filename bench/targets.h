#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

// Figures that the game is held to. `./check --bench` prints them in one table at the end, each
// beside its target, and fails if one is missed.

namespace doorstep {

void ReportAtMost(std::string what, double figure, double target, std::string unit);
void ReportAtLeast(std::string what, double figure, double target, std::string unit);

// Holds a benchmark's mean real time per iteration to a target. Call it inside the benchmark.
void TimeTarget(benchmark::State& state, std::string what, double most_milliseconds);

// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace doorstep
