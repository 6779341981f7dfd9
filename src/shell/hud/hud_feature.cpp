#include "config/reward_info.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

// Rewards still in the air belong to the district that is being left.
void LandRewards() {
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->FinishMoneyEffects();
}

// Asked of the HUD and the tutorial by the features below them, whichever HUD stands.
void AnswerFeatures() {
  AnswerHud({.show_menus =
                 [](bool show) {
                   if (const Ref<MainUI> hud = MainUI::Instance()) {
                     hud->ShowOrHideTopUI(show);
                     hud->ShowOrHideDownMenu(show);
                   }
                 },
             .fly_coins =
                 [](Vec2 world, Action landed) {
                   const Ref<MainUI> hud = MainUI::Instance();
                   if (!hud) return landed ? landed() : void();
                   hud->PlayGetMoneyEffect(RewardType::Coin, world, std::move(landed));
                 },
             .world_taps_held =
                 [] {
                   const Ref<MainUI> hud = MainUI::Instance();
                   return GuideUI::PanelBlocksWorld() || (hud && hud->IsGazeModel());
                 },
             .tutorial_showing = [] { return GuideUI::IsOpen(); },
             .up = [] { return bool(MainUI::Instance()); }});
  CameraMoveController::AnswerGazing([] {
    const Ref<MainUI> hud = MainUI::Instance();
    return hud && hud->IsGazeModel();
  });
}

}  // namespace

DOORSTEP_FEATURE(Hud, {.restore = {50, &AnswerFeatures}, .leave = {100, &LandRewards}});

}  // namespace doorstep
