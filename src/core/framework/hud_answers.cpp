/*
 * Forwards each question or command to the run's stored callbacks; AnswerHud replaces the whole
 * set, so a callback left empty in the new one goes quiet again.
 */
#include "core/framework/hud_answers.h"

#include <type_traits>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

const HudAnswers& Hud() { return PerRun<HudAnswers>(); }

// The answer of `ask`, or what a scene with no HUD answers.
template <class Result, class... Args>
Result Ask(const std::function<Result(Args...)>& ask, std::type_identity_t<Args>... args) {
  // Result() is false for bool, an empty Ref for a reference and nothing for void, so one template
  // serves questions and commands alike.
  if (!ask) return Result();
  return ask(std::move(args)...);
}

}  // namespace

void AnswerHud(HudAnswers answers) { PerRun<HudAnswers>() = std::move(answers); }

Ref<Object> HudObject() { return Ask(Hud().object); }
void ShowHudMenus(bool show) { Ask(Hud().show_menus, show); }

void FlyRewardToHud(RewardType type, Vec2 world, Action landed) {
  // Not through Ask, which would drop landed without calling it; whatever the caller does on
  // landing must still happen.
  if (!Hud().fly_reward) {
    if (landed) landed();
    return;
  }
  Hud().fly_reward(type, world, std::move(landed));
}

void EnterGazeMode(Ref<RoleStateData> who) { Ask(Hud().gaze_at, std::move(who)); }
void QuitGazeMode() { Ask(Hud().gaze_at, Ref<RoleStateData>()); }
bool InGazeMode() { return Ask(Hud().in_gaze_mode); }
bool WorldTapsHeld() { return Ask(Hud().world_taps_held); }
bool TutorialShowing() { return Ask(Hud().tutorial_showing); }
bool InPlay() { return Ask(Hud().in_play); }
bool RichManOffersDiamonds() { return Ask(Hud().rich_man_offers_diamonds); }

}  // namespace doorstep
