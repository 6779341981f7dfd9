// What a feature asks of the HUD and the tutorial, which stand above it: the shell answers for the
// run, and until it does the quiet answer holds. A feature asks here instead of reaching up.
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

struct HudAnswers {
  // Shows or hides the top and bottom menus, as while the camera is taken somewhere.
  std::function<void(bool show)> show_menus;
  // Flies coins from a world position to the counter, and calls `landed` when they arrive.
  std::function<void(Vec2 world, Action landed)> fly_coins;
  // Whether a tap on the world is held back: the HUD follows a tenant, or a panel other than the
  // tutorial's is open.
  std::function<bool()> world_taps_held;
  std::function<bool()> tutorial_showing;
  // Whether a district's HUD is up at all.
  std::function<bool()> up;
};

void AnswerHud(HudAnswers answers);

void ShowHudMenus(bool show);
// Without a HUD the coins land at once.
void FlyCoinsToHud(Vec2 world, Action landed);
bool WorldTapsHeld();
bool TutorialShowing();
bool HudUp();

}  // namespace doorstep
