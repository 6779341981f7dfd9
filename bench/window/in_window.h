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

// `doorstep-bench --flakes-alone COUNT PIXELS`: COUNT flakes PIXELS across falling in a window the
// phone's size and nothing else, drawn as the game draws falling snow over a still picture: the
// picture put back where each flake was and is, in one call, and the flakes over it in another,
// sixty frames a second. What the flakes alone cost the driver, beside the valley's snow.
int LetFlakesFallAlone(std::span<char*> arguments);

}  // namespace doorstep
