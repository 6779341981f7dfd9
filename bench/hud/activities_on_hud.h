#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"

namespace doorstep {

// What the district's HUD carries of the calendar: the activities' buttons shown, and whether the
// entrance's dot is lit.
struct ActivitiesOnTheHud {
  int buttons = 0;
  bool entrance_dot = false;
};

ActivitiesOnTheHud LookAtTheHud();

// Steps until the HUD shows two activities' buttons and the entrance's dot, as on the calendar's
// busiest days, and puts them beside the benchmark's figures; an error if they never come, so that
// no figure is taken of a HUD without them.
void ShowTheActivitiesOnTheHud(Engine& engine, benchmark::State& state);

}  // namespace doorstep
