/*
 * Draws a contract: a card for each place, then the sums over the candidates. SetContractInfo
 * redraws the whole sheet from the contract it is given, so the panel calls it again after a
 * change. It hands each place to UIContractRenterInfo::Show and meanwhile gathers careers, pets
 * and needs, which it shows after the loop.
 */
#include "rooms/recruiting/panels/contract_view.h"

#include <algorithm>

#include "rooms/career_lookups.h"
#include "rooms/pets/panels/pet_attribute_list_ui.h"
#include "rooms/recruiting/contract.h"
#include "rooms/tenants/renter_manager.h"
#include "save/values/game.h"
#include "tables/pet.h"

namespace doorstep {
namespace {

void AddOnce(std::vector<int>& list, int value) {
  // Keeps the order of first appearance: needs 2 and 5 from one candidate, then 5 and 7 from the
  // next, give 2, 5, 7.
  if (std::ranges::count(list, value) == 0) list.push_back(value);
}

}  // namespace

void UIContractRenterInfo::Show(const RenterRecruitInfo* candidate, int places) {
  // Cards shrink with the number of places in the room, not with the candidates found: full size
  // for one, 0.78 for two, 0.75 from three on.
  card_->SetLocalScale(places >= 3 ? 0.75f : places == 2 ? 0.78f : 1.f);
  cur_choose_->SetActive(candidate != nullptr);
  choose_btn->SetActive(candidate == nullptr);
  if (!candidate) return;
  // In a room for one the candidate cannot be removed singly; the player leaves the contract
  // instead.
  remove_btn->SetActive(places > 1);
  contract_name_->SetContent(candidate->renter_name);
  contract_icon_->SetSprite(
      RenterManager::GetRenterIconSprite(candidate->Career(), candidate->renter_skin_name));
  const PetRow pet = RenterManager::GetRenterPetConfig(candidate->Career());
  const bool shows_pet = pet && GameDataManager::IsPetScene();
  contract_pet_icon_->SetActive(shows_pet);
  if (shows_pet) {
    contract_pet_icon_->SetSprite(
        RenterManager::GetPetIconSprite(pet.Id(), pet.PetSkins()[candidate->pet_skin_index]));
  }
}

void ContractView::SetContractInfo(const Contract& contract) {
  const Contract::Places& candidates = contract.GetPlaces();
  std::string careers;
  std::string pets;
  const bool pet_district = GameDataManager::IsPetScene();
  // Emptied first, because the loop below adds the traits of one pet after another.
  contract_pet_attribut_list_ui_->ClearData();
  std::vector<int> shops;
  std::vector<int> amenities;
  for (size_t i = 0; i < places.size(); ++i) {
    places[i]->SetActive(i < candidates.size());
    // Cards beyond the room's places are hidden and skipped before candidates is indexed: with
    // three cards and two places, the third stops here.
    if (i >= candidates.size()) continue;
    const RenterRecruitInfo* candidate = candidates[i] ? &*candidates[i] : nullptr;
    places[i]->Show(candidate, static_cast<int>(candidates.size()));
    if (!candidate) continue;

    // The separator goes in front of each name but the first. Careers are not merged, so two
    // candidates of one career name it twice.
    if (!careers.empty()) careers += Tr("RoomRentUI_CareerSeparator");
    careers += LC_Helper::GetCareerNameByRenterType(candidate->Career());
    if (const PetRow pet = RenterManager::GetRenterPetConfig(candidate->Career());
        pet && pet_district) {
      if (!pets.empty()) pets += Tr("RoomRentUI_CareerSeparator");
      pets += Tr(pet.PetTypeName());
      // Each pet's traits, gathered once.
      contract_pet_attribut_list_ui_->SetRenterPetInfo(pet, nullptr, true, false);
    }
    for (const EFacilityType shop :
         ProfessionReps().GetByPK(candidate->Career()).NeedFacilityType()) {
      AddOnce(shops, static_cast<int>(shop));
    }
    // A negative type means that the candidate asks for no amenity.
    if (const int amenity = candidate->need_public_service_type; amenity >= 0) {
      AddOnce(amenities, amenity);
    }
  }
  renters_carrer_->SetContent(careers);
  contract_pets_->SetActive(!pets.empty());
  contract_pet_type_->SetContent(pets);
  needs_->ShowKinds(shops, amenities);
  contract_deposit_->SetContent(ToString(contract.Deposit(), "N0"));
  // One candidate is enough to enable signing; for a contract that is not full, RoomRentUI asks
  // for confirmation first.
  sign_btn->SetInteractable(!contract.IsEmpty());
}

REGISTER_COMPONENT(UIContractRenterInfo);
REGISTER_COMPONENT(ContractView);

}  // namespace doorstep
