#pragma once

#include "platform/canvas/input_field.h"
#include "platform/scene/routine.h"
#include "ui/framework/panel.h"
#include "verification/identity_check.h"

namespace doorstep {

// Asks for a name and an identity number. It cannot be closed but by a verification.
class IdVerifyUI final : public ABaseSingletonFloatCanvas<IdVerifyUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/IdVerifyUI"};

  void Open(Action verify_success_callback);

 private:
  void OnCreate() override { check_button_->OnClick(this, &IdVerifyUI::CheckButtonDown); }
  void CheckButtonDown();
  void OnResult(IdentityResult result);
  Routine DoHide();

  Child<InputField> name_input_{this, "Name"};
  Child<InputField> id_input_{this, "Number"};
  Child<Text> description_text_{this, "Result"};
  Child<Button> check_button_{this, "Check"};
  IdentityCheck check_;
  Action verify_success_callback_;
};

// Stands between a minor and the game outside the hours when minors may play.
class NoIdVerifyUI final : public ABaseSingletonFloatCanvas<NoIdVerifyUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NoIdVerifyUI"};

  void OpenUI(Action verify_success_callback);

 private:
  void OnCreate() override;
  void OpenIDVerifyUI();

  Child<Button> verify_{this, "Verify"};
  Child<Button> quit_{this, "Quit"};
  Action verify_success_callback_;
};

namespace LC_Helper {
// Whether a minor may start playing now. If not, it opens NoIdVerifyUI with the callback.
bool NoIdVerifyCheck(Action verify_success_callback);
}  // namespace LC_Helper

}  // namespace doorstep
