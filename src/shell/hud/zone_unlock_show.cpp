/*
 * Runs the celebration as a single routine. Play finds the zone's position and starts Show, which
 * hides the top menus, waits for the crowd's clip to give its signal, then moves the camera and
 * sets off the effect. The clip's event handler and the routine meet only in set_off_.
 */
#include "shell/hud/zone_unlock_show.h"

#include "characters/grid/state_common_pathfinding_points.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/animation/tween.h"
#include "shell/hud/main_ui.h"
#include "ui/feedback/effect_obj_show.h"

namespace doorstep {
namespace {

constexpr float kShakeSeconds = 1.3f;
constexpr Shake kShake{.strength = 3, .vibrato = 15, .randomness = 90};
constexpr float kTravelSeconds = 1;
constexpr float kConfettiSeconds = 2;

// A district's first zone is never unlocked, and has no such point.
Vec2 FocusOfNewestZone() {
  const Ref<GameManager> game = GameManager::Instance();
  // With a first zone of 101 and a newest of 103, the index is 103 - 101 - 1 = 1, the second
  // point. The first zone itself would give -1, so a later zone must be open before Play is
  // called.
  const int index = game->CurSceneOpenedZoneID() - game->GetFirstZoneIdForScene() - 1;
  return StateCommonPathfindingPoints::Instance()->lock_zone_trans.at(index)->Position();
}

}  // namespace

REGISTER_COMPONENT(ZoneUnlockShow);

void ZoneUnlockShow::OnCreate() {
  // Or-ing keeps the signal once it is given: a later event of another name does not clear it.
  crowd_->on_event.Add(this, [this](const std::string& event) { set_off_ |= event == "JT"; });
}

void ZoneUnlockShow::Play() {
  const Vec2 focus = FocusOfNewestZone();
  // An earlier run is stopped first, since both would wait on the same flag.
  show_.Stop();
  show_ = StartRoutine(Show(focus));
}

Routine ZoneUnlockShow::Show(Vec2 focus) {
  const Ref<CameraMoveController> camera = CameraMoveController::Instance();
  // Cleared before the clip starts, or the signal left from the last show would end the wait at
  // once.
  set_off_ = false;
  crowd_->SetActive(true);
  crowd_->Play("Animations/UI/LockZone/1");
  SoundManager::PlaySound("UI/UI_newzone_people");
  MainUI::Instance()->ShowOrHideTopUI(false);
  Tweens::ShakePosition(camera, kShakeSeconds, kShake);

  while (!set_off_) co_await NextFrame();
  co_await Tweens::Move(camera, camera->CalCameraPos(focus), kTravelSeconds);

  ShowEffect(camera->Position(), "EffectLockZone", kConfettiSeconds);
  SoundManager::PlaySound("UI/UI_newzone_explord");
  MainUI::Instance()->ShowOrHideTopUI(true);
  crowd_->SetActive(false);
  co_await Seconds(kConfettiSeconds);
}

}  // namespace doorstep
