#pragma once

#include "platform/base/signal.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Asks whether a shop is to be pulled down, for what it gives back: its price, the levels of its
// pieces and its festive pieces. The shop's panel opens it.
class FacilityDeleteConfirmUI final : public ABaseSingletonFloatCanvas<FacilityDeleteConfirmUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacilityDeleteConfirmUI"};

  void InitUI(Action callback, int facility_id);
  void OnConfirmBtnClick();
  void OnCancelBtnClick();
  void OnPhysicsExitClick() override { OnCancelBtnClick(); }
  void OnCloseButtonClick() override { OnCancelBtnClick(); }

 private:
  void OnCreate() override;

  Child<Text> refund_money_text_{this, "Coins/Value"};
  Child<Text> refund_water_text_{this, "Water/Value"};
  Child<Text> refund_electric_text_{this, "Power/Value"};
  Child<Button> confirm_{this, "Confirm"};
  Child<Button> cancel_{this, "Cancel"};

  Action confirm_callback_;
  float refund_coin_ = 0;
  int refund_water_ = 0;
  int refund_electric_ = 0;
  int facility_id_ = 0;
  bool confirmed_ = false;
};

}  // namespace doorstep
