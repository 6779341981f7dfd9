/*
 * Shows one pet's card, or its empty side when there is no pet. SetPetBaseInfo stores the pet, and
 * both the trait refresh and the gaze button work from that stored pet, doing nothing without one.
 */
#include "rooms/pets/panels/pet_info_item_ui.h"

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "core/framework/hud_answers.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {

void PetInfoItemUI::RefreshHasPetState(bool has_pet) {
  have_obj_->SetActive(has_pet);
  null_obj_->SetActive(!has_pet);
}

void PetInfoItemUI::SetPetBaseInfo(Ref<PetStateData> pet) {
  RefreshHasPetState(static_cast<bool>(pet));
  // A card shown again with no pet must not follow the last one, which may be gone.
  pet_state_data_ = pet;
  if (!pet) return;
  pet_name_->SetContent(pet->PetData().pet_name);
  pet_type_->SetContent(Tr(pet->CurPetCfg.PetTypeName()));
  pet_head_icon_->SetSprite(
      RenterManager::GetPetIconSprite(pet->CurPetCfg.Id(), pet->PetData().pet_skin_name));
  master_name_->SetContent(Tr("Pet_LoveMaster", pet->BelongRenterSpawnData->RenterName()));
  // A count below zero is shown as 0.
  cur_life_count_->SetContent(Tr("Pet_CurrentLifeCount", std::max(pet->GetPetLifeCount(), 0)));
  RefreshPetAttribute();
}

// Can be called alone when the room's furniture changes. Passing false for the contract makes the
// list drop its old tags first, so repeated calls do not add up.
void PetInfoItemUI::RefreshPetAttribute() {
  if (!pet_state_data_) return;
  pet_attribute_list_->SetRenterPetInfo(pet_state_data_->CurPetCfg, pet_state_data_->OwnRoom(),
                                        false, false);
}

void PetInfoItemUI::EnterGazeModelButton() {
  // Both conditions are checked before the room panel is closed, so a press that cannot lead to
  // gaze mode leaves the panel open.
  if (!pet_state_data_ || !HudUp()) return;
  // False keeps the camera on the room instead of releasing it just before gaze mode begins.
  if (!RoomUpdateUI::InstanceIsNull()) RoomUpdateUI::Instance()->CloseUpdatableUI(false);
  EnterGazeMode(pet_state_data_);
}

REGISTER_COMPONENT(PetInfoItemUI);

}  // namespace doorstep
