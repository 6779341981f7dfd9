// The helpers that deal with the pointer and with panels.

#include "core/framework/hud_answers.h"
#include "core/language/language_ui_txt.h"
#include "core/lc_helper.h"
#include "core/vals.h"
#include "platform/android/account_sdk.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/base/log.h"
#include "platform/canvas/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep::LC_Helper {
namespace {

// A confirmed quit is the player's choice; only another answer from the account service is worth
// an error line.
void OnExit(int code) {
  // Any other code returns here, before the quit is requested, so this callback leaves the game
  // running.
  if (code != AccountSdk::kExitConfirmed) return LogError("The game could not quit: {}", code);
  LogInfo("The player quit ({})", code);
  Engine::RequestQuit();
}

}  // namespace

bool IsOverUIGameObject() { return IsPointerOverGameObject(Input::PointerPosition()); }

bool IsPointerOverGameObject(Vec2 screen_position) {
  const EventSystem& events = EventSystem::Get();
  // With the event system disabled, no position counts as over the UI.
  return events.Enabled() && events.IsOverUI(screen_position);
}

bool CheckMouseClickTarget(const std::function<bool(const std::string&, Collider&)>& test) {
  // Stops at the first collider that passes, so a test with side effects is not run on the rest;
  // empty entries are skipped before the test sees them.
  return std::ranges::any_of(Collider::At(GetMouseWorldPosition(), Collider::kMostAtATap),
                             [&](const auto& hit) { return hit && test(hit->ObjectName(), *hit); });
}

Vec2 GetMouseWorldPosition() { return View::Current().ScreenToWorld(Input::PointerPosition()); }

void ShowClickFx(Ref<Camera> ui_camera, Ref<ParticleSystem> click_fx) {
  if (!ui_camera) ui_camera = Camera::Main();
  // The main camera may be absent too, so the camera is checked again after the fallback.
  if (!ui_camera || !click_fx) return;
  click_fx->SetPosition(ui_camera->ScreenToWorldPoint(Input::PointerPosition()));
  click_fx->Play();
}

void SetGrey(Ref<Image> image, bool grey) {
  if (image) image->SetGrey(grey);
}

void SetRenterAnimForUI(RenterType renter, Ref<SkeletonGraphic> figure, std::string_view skin,
                        std::string_view animation) {
  if (!figure) return;
  // The order matters: skins and animations belong to a rig, so the rig is set first, and the
  // slots are reset after the skin so that they show its attachments.
  figure->SetRig(Vals::Instance().GetRenterSkeletonData(renter));
  figure->SetSkin(skin);
  figure->SetSlotsToSetupPose();
  figure->Loop(animation);
}

void ExitGame() {
  // Outside play, or while a tutorial shows, the request is dropped without a dialog.
  if (!InPlay() || TutorialShowing()) return;
  SecondConfirmUI::Instance()->InitUI(ConfirmMessageType::ConfirmCancel,
                                      Tr("CancelAccountUI_Step5_Btn2"), Tr("ExitGame_Tip"),
                                      Tr("Common_Comfirm"), Tr("Common_Cancel"), ExitGameCallBack);
}

void ExitGameCallBack(bool exit) {
  // A refusal does nothing. A yes only starts the account service's exit; the engine is asked to
  // quit in OnExit, once the code has come back.
  if (exit) AccountSdk::Exit(OnExit);
}

}  // namespace doorstep::LC_Helper
