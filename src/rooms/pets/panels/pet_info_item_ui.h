#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

class PetAttributeListUI;
class PetStateData;

// The card of one place's pet in the room panel: its name, breed, tenant, the day's plays left and
// its traits; or a note that there is none. Template Prefabs/UI/PetInfoItem.
class PetInfoItemUI final : public UIItemBase {
 public:
  // None shows the empty look, and forgets the pet that the card showed before.
  void SetPetBaseInfo(Ref<PetStateData> pet);
  void RefreshPetAttribute();
  void RefreshHasPetState(bool has_pet);
  void EnterGazeModelButton();
  Ref<PetStateData> Pet() const { return pet_state_data_; }

 private:
  void OnCreate() override { gaze_->OnClick(this, &PetInfoItemUI::EnterGazeModelButton); }

  Child<Object> null_obj_{this, "Free"};
  Child<Object> have_obj_{this, "Taken"};
  Child<Text> pet_name_{this, "Who/Name"};
  Child<Text> pet_type_{this, "Who/Breed"};
  Child<Text> master_name_{this, "Tenant"};
  Child<Text> cur_life_count_{this, "Lives"};
  Child<Image> pet_head_icon_{this, "Portrait/Icon"};
  Child<PetAttributeListUI> pet_attribute_list_{this, "Traits"};
  Child<Button> gaze_{this, "Gaze"};
  Ref<PetStateData> pet_state_data_;
};

}  // namespace doorstep
