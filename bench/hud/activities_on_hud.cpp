/*
 * Polls the main HUD, looking it up in the scene afresh after each engine step, so nothing found
 * earlier is kept across steps.
 */
#include "bench/hud/activities_on_hud.h"

#include "events/activities/panels/cloud_activity_button.h"
#include "platform/base/clock.h"
#include "platform/scene/object.h"

namespace doorstep {

ActivitiesOnTheHud LookAtTheHud() {
  const Ref<Object> hud = Object::FindInScene("MainUI");
  // A HUD not yet in the scene reads as no buttons and an unlit dot, so the wait goes on.
  if (!hud) return {};
  const Ref<Object> dot = hud->Search("GameObj_ActivityEntry/RedDot");
  return {static_cast<int>(hud->GetAllInChildren<CloudActivityButton>().size()),
          dot && dot->Active()};
}

void ShowTheActivitiesOnTheHud(Engine& engine, benchmark::State& state) {
  ActivitiesOnTheHud hud = LookAtTheHud();
  for (int i = 0; i < 10 * Clock::kStepsPerSecond && (hud.buttons < 2 || !hud.entrance_dot); ++i) {
    engine.Step();
    hud = LookAtTheHud();
  }
  state.counters["activity_buttons"] = hud.buttons;
  state.counters["entrance_dot"] = hud.entrance_dot ? 1 : 0;
  // The loop also ends when its ten seconds of steps run out, so the condition is tested again.
  if (hud.buttons < 2 || !hud.entrance_dot) {
    state.SkipWithError("the HUD shows fewer than two activities' buttons or no entrance's dot");
  }
}

}  // namespace doorstep
