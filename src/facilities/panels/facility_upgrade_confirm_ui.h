#pragma once

#include "facilities/panels/facility_panel_rules.h"
#include "platform/base/signal.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FacilitySlot;

// Asks whether a shop is to become the next shop of its line, at its price less what the present
// one is worth. Confirming checks once more that the upgrade is allowed and can be paid for.
class FacilityUpgradeConfirmUI final : public ABaseSingletonFloatCanvas<FacilityUpgradeConfirmUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FacilityUpgradeConfirmUI"};

  void InitUI(Action callback, int facility_id, Ref<FacilitySlot> slot);
  void OnConfirmBtnClick();
  void OnCancelBtnClick();
  void OnPhysicsExitClick() override { OnCancelBtnClick(); }
  void OnCloseButtonClick() override { OnCancelBtnClick(); }
  const FacilityUpgradePrice& Price() const { return upgrade_; }
  bool CanUpgradeHere() const { return can_upgrade_; }

 private:
  void OnCreate() override;
  // Whether the slot takes the next shop, and its price; the balances are read anew.
  bool Allowed();

  Child<Text> upgrade_money_text_{this, "Coins/Value"};
  Child<Text> upgrade_water_text_{this, "Water/Value"};
  Child<Text> upgrade_electric_text_{this, "Power/Value"};
  Child<Text> upgrade_name_text_{this, "UpgradeNameText"};
  Child<Text> build_time_text_{this, "BuildTime/Value"};
  Child<Text> change_coin_text_{this, "ChangeCoinText"};
  Child<Button> upgrade_btn_{this, "UpgradeBtn"};
  Child<Button> cancel_btn_{this, "Cancel"};
  Child<Object> can_upgrade_obj_{this, "CanUpgrade"};
  Child<Object> cant_upgrade_obj_{this, "CantUpgrade"};

  Action confirm_callback_;
  int facility_id_ = 0;
  Ref<FacilitySlot> slot_;
  FacilityUpgradePrice upgrade_;
  bool can_upgrade_ = false;
};

}  // namespace doorstep
