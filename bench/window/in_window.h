#pragma once

#include <span>

namespace doorstep {

// `doorstep-bench --in-window ...`: the game in a real window, as a player runs it, in a process of
// its own whose cost the benchmark measures (machine_cost_bench.cpp). Returns the exit status.
int PlayInWindow(std::span<char*> arguments);

}  // namespace doorstep
