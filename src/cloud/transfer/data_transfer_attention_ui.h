#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// Warns that a transfer replaces this game with the old account's, and lets the player go on only
// after five seconds.
class DataTransferAttentionUI final : public ABaseSingletonFloatCanvas<DataTransferAttentionUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DataTransferAttentionUI"};

  // Starts the countdown.
  void Init();
  void OnConfirmTransferClick();
  void OnCancelClick();
  void OnCloseButtonClick() override { OnCancelClick(); }
  void OnPhysicsExitClick() override { OnCancelClick(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowWaitTime();

  Child<Button> comfirm_buttom_{this, "Continue"};
  Child<Text> comfirm_button_text_{this, "Continue/Label"};
  Child<Button> cancel_{this, "Cancel"};

  int _waitTime = 5;
  bool _bTimer = false;
  float _lastCheckTime = 0;
};

}  // namespace doorstep
