// What a feature asks of the HUD and the tutorial, which stand above it: the shell answers for the
// run, and until it does the quiet answer holds, that of a scene with no HUD. A feature asks here
// instead of reaching up. What only one feature tells the HUD, as its red dots, is a signal of that
// feature's own, which the HUD hears (shell/hud/main_ui_markers.cpp).
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class Object;
class RoleStateData;
enum class RewardType;

struct HudAnswers {
  // The district's HUD, none while no district is on screen.
  std::function<Ref<Object>()> object;
  // Shows or hides the top and bottom menus, as while the camera is taken somewhere.
  std::function<void(bool show)> show_menus;
  // Flies a reward from a world position to its counter, and calls `landed` when it arrives.
  std::function<void(RewardType type, Vec2 world, Action landed)> fly_reward;
  // Gaze mode: the HUD follows one tenant, pet or courier, and the world takes no taps meanwhile.
  // None quits it.
  std::function<void(Ref<RoleStateData> who)> gaze_at;
  std::function<bool()> in_gaze_mode;
  // Whether a tap on the world is held back: gaze mode is on, or a panel other than the
  // tutorial's is open.
  std::function<bool()> world_taps_held;
  std::function<bool()> tutorial_showing;
  // A district or the landlord's house is on screen, as against the launch.
  std::function<bool()> in_play;
  // The remote switch that the HUD reads as it starts: whether the rich man offers diamonds.
  std::function<bool()> rich_man_offers_diamonds;
};

void AnswerHud(HudAnswers answers);

Ref<Object> HudObject();
inline bool HudUp() { return static_cast<bool>(HudObject()); }
void ShowHudMenus(bool show);
// Without a HUD the reward lands at once.
void FlyRewardToHud(RewardType type, Vec2 world, Action landed = {});
void EnterGazeMode(Ref<RoleStateData> who);
void QuitGazeMode();
bool InGazeMode();
bool WorldTapsHeld();
bool TutorialShowing();
bool InPlay();
bool RichManOffersDiamonds();

}  // namespace doorstep
