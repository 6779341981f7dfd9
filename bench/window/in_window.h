#pragma once

#include <span>

namespace doorstep {

// `doorstep-bench --in-window ...`: the game in a real window, as a player runs it, in a process of
// its own whose cost the benchmark measures (machine_cost_bench.cpp). Returns the exit status.
int PlayInWindow(std::span<char*> arguments);

// `doorstep-bench --full-district DISTRICT WEATHER PROFILE`: the full district that
// `CostOfEachFullDistrictInAWindow` plays, made on the profile, to play it by hand with
// `--in-window`. WEATHER is 0 for sun, 1 light snow, 2 heavy snow (Winter Valley alone has
// weather).
int MakeFullDistrictInWindow(std::span<char*> arguments);

}  // namespace doorstep
