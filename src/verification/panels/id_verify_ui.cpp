/*
 * Drives the panel that asks for an identity and the one that stops a minor outside playing hours.
 * An adult, or a minor within the hours, sets off the success callback. Otherwise the callback is
 * handed to NoIdVerifyUI, whose verify button passes it back to a newly opened IdVerifyUI.
 */
#include "verification/panels/id_verify_ui.h"

#include "core/session/time_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/scene/engine.h"
#include "verification/veify.h"

namespace doorstep {

REGISTER_COMPONENT(IdVerifyUI);
REGISTER_COMPONENT(NoIdVerifyUI);

void IdVerifyUI::Open(Action verify_success_callback) {
  verify_success_callback_ = std::move(verify_success_callback);
  // Stops a DoHide still waiting from an earlier result, which would otherwise close the panel
  // just reopened. The next line gives back the input that DoHide took away.
  StopAllRoutines();
  Get<Canvas>()->SetTakesInput(true);
  name_input_->SetContent("");
  id_input_->SetContent("");
  description_text_->SetContent("");
}

void IdVerifyUI::CheckButtonDown() {
  if (!check_.CanSubmit()) return;
  description_text_->SetContent("");
  check_.Submit(name_input_->Content(), id_input_->Content(), Bind(this, &IdVerifyUI::OnResult));
}

void IdVerifyUI::OnResult(IdentityResult result) {
  description_text_->SetContent(DescribeIdentityResult(result));
  // Other results leave the panel open with their message, so the player can try again.
  if (result != IdentityResult::kAdult && result != IdentityResult::kMinor) return;
  StartRoutine(DoHide());
  // When the check returns false it has already passed the callback on, so it must not be called
  // here as well.
  if (result == IdentityResult::kAdult || LC_Helper::NoIdVerifyCheck(verify_success_callback_)) {
    Call(verify_success_callback_);
  }
}

Routine IdVerifyUI::DoHide() {
  Get<Canvas>()->SetTakesInput(false);
  co_await RealSeconds(0.5f);
  Close();
}

void NoIdVerifyUI::OnCreate() {
  verify_->OnClick(this, &NoIdVerifyUI::OpenIDVerifyUI);
  quit_->OnClick(this, [] { Engine::RequestQuit(); });
}

void NoIdVerifyUI::OpenUI(Action verify_success_callback) {
  verify_success_callback_ = std::move(verify_success_callback);
}

void NoIdVerifyUI::OpenIDVerifyUI() {
  Close();
  IdVerifyUI::Instance()->Open(verify_success_callback_);
}

bool LC_Helper::NoIdVerifyCheck(Action verify_success_callback) {
  if (Veify::IsMinorsPlayTime(TimeManager::Instance().GetServerDateTime())) return true;
  NoIdVerifyUI::Instance()->OpenUI(std::move(verify_success_callback));
  return false;
}

}  // namespace doorstep
