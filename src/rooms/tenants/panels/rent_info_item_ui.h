#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class CareerDemands;
class NeedList;
class RenterStateData;

// The card of one place in the room panel: its tenant, or a note that it is free. The template is
// Prefabs/UI/RentInfoItemUI.
class RentInfoItemUI final : public UIItemBase {
 public:
  void RefreshHasRenterState(bool has_renter);
  void SetRenterBaseInfo(Ref<RenterStateData> renter);
  // The most that the tenant pays, in coins a game hour.
  int GetRentCoinRestrict() const { return rent_coin_restrict_; }

 private:
  void OnCreate() override { gaze_->OnClick(this, &RentInfoItemUI::EnterGazeModelButton); }
  void EnterGazeModelButton();

  Child<Object> null_obj_{this, "Free"};
  Child<Object> have_obj_{this, "Taken"};
  Child<Text> rent_name_{this, "Who/Name"};
  Child<Text> rent_career_{this, "Who/Career"};
  Child<Image> rent_head_icon_{this, "Portrait/Icon"};
  Child<CareerDemands> demands_{this, "Demands"};
  Child<NeedList> needs_{this, "Needs"};
  Child<Button> gaze_{this, "Gaze"};

  int rent_coin_restrict_ = 0;
  Ref<RenterStateData> renter_info_;
};

}  // namespace doorstep
