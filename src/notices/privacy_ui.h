/*
 * Declares the consent panel, which holds the caller's action until the player agrees.
 */
#pragma once

#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Asks for the player's consent before the first game. Refusing quits.
class PrivacyUI final : public ABaseSingletonFloatCanvas<PrivacyUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/PrivacyUI"};

  // Replaces any action still waiting, and sets the enter button's label and state.
  void ShowUI(Action on_agree);

 private:
  void OnCreate() override;
  void OnAgreeToggleChange(bool is_on);
  void OnYesButtonClick();

  Child<Toggle> agree_toggle_{this, "AgreeToggle"};
  Child<Button> enter_game_{this, "EnterGame"};
  Child<Text> enter_game_text_{this, "EnterGame/Label"};
  Child<Button> refuse_{this, "Refuse"};
  Child<Button> user_agree_{this, "UserAgree"};
  Child<Button> privacy_{this, "Privacy"};
  // Empty before ShowUI and again once the player has agreed.
  Action on_agree_;
};

}  // namespace doorstep
