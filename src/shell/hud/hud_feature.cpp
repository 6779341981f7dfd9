/*
 * Connects the HUD to the features below it: one hook hands AnswerHud a table of small functions,
 * the other finishes the rewards still flying. The functions that need the MainUI look it up when
 * they are called, so they hold no HUD that has gone, and each copes with there being none.
 */
#include "config/reward_info.h"
#include "core/framework/feature.h"
#include "core/framework/hud_answers.h"
#include "shell/app/game_app.h"
#include "shell/guide/guide_ui.h"
#include "shell/hud/building_system_main_ui.h"
#include "shell/hud/building_system_mission_main_ui.h"
#include "shell/hud/main_ui.h"

namespace doorstep {
namespace {

// Rewards still in the air belong to the district that is being left.
void LandRewards() {
  if (const Ref<MainUI> hud = MainUI::Instance()) hud->FinishMoneyEffects();
}

// Asked of the HUD and the tutorial by the features below them, whichever HUD stands.
void AnswerFeatures() {
  AnswerHud({.object =
                 [] {
                   const Ref<MainUI> hud = MainUI::Instance();
                   return hud ? hud->ObjectRef() : Ref<Object>();
                 },
             .show_menus =
                 [](bool show) {
                   if (const Ref<MainUI> hud = MainUI::Instance()) {
                     hud->ShowOrHideTopUI(show);
                     hud->ShowOrHideDownMenu(show);
                   }
                 },
             .fly_reward =
                 [](RewardType type, Vec2 world, Action landed) {
                   const Ref<MainUI> hud = MainUI::Instance();
                   // With no HUD to fly over, the callback runs at once, so a reward paid in it is
                   // not lost; an empty callback is skipped.
                   if (!hud) return landed ? landed() : void();
                   hud->PlayGetMoneyEffect(type, world, std::move(landed));
                 },
             .gaze_at =
                 [](Ref<RoleStateData> who) {
                   if (const Ref<MainUI> hud = MainUI::Instance()) {
                     // An empty who ends the gaze, so one function serves for both entering and
                     // leaving.
                     hud->EnterOrQuitGazeModel(static_cast<bool>(who), who);
                   }
                 },
             .in_gaze_mode =
                 [] {
                   const Ref<MainUI> hud = MainUI::Instance();
                   return hud && hud->IsGazeModel();
                 },
             .world_taps_held =
                 [] {
                   const Ref<MainUI> hud = MainUI::Instance();
                   // The tutorial's panel is asked first and counts even with no MainUI standing.
                   return GuideUI::PanelBlocksWorld() || (hud && hud->IsGazeModel());
                 },
             .tutorial_showing = [] { return GuideUI::IsOpen(); },
             .in_play =
                 [] {
                   // Any one of the three is enough: a building display counts as play even with
                   // no GameApp.
                   return GameApp::Instance() || BuildingSystemMainUI::Instance() ||
                          BuildingSystemMissionMainUI::Instance();
                 },
             .rich_man_offers_diamonds =
                 [] {
                   const Ref<MainUI> hud = MainUI::Instance();
                   return hud && hud->IsShowRichManDiamondButton();
                 }});
}

}  // namespace

DOORSTEP_FEATURE(Hud, {.restore = {50, &AnswerFeatures}, .leave = {100, &LandRewards}});

}  // namespace doorstep
