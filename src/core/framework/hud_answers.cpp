#include "core/framework/hud_answers.h"

#include "platform/base/per_run.h"

namespace doorstep {

void AnswerHud(HudAnswers answers) { PerRun<HudAnswers>() = std::move(answers); }

void ShowHudMenus(bool show) {
  if (const HudAnswers& hud = PerRun<HudAnswers>(); hud.show_menus) hud.show_menus(show);
}

void FlyCoinsToHud(Vec2 world, Action landed) {
  const HudAnswers& hud = PerRun<HudAnswers>();
  if (!hud.fly_coins) {
    if (landed) landed();
    return;
  }
  hud.fly_coins(world, std::move(landed));
}

bool WorldTapsHeld() {
  const HudAnswers& hud = PerRun<HudAnswers>();
  return hud.world_taps_held && hud.world_taps_held();
}

bool TutorialShowing() {
  const HudAnswers& hud = PerRun<HudAnswers>();
  return hud.tutorial_showing && hud.tutorial_showing();
}

bool HudUp() {
  const HudAnswers& hud = PerRun<HudAnswers>();
  return hud.up && hud.up();
}

}  // namespace doorstep
