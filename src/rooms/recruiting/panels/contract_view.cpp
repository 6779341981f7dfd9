#include "rooms/recruiting/panels/contract_view.h"

#include <algorithm>

#include "rooms/career_lookups.h"
#include "rooms/recruiting/contract.h"
#include "rooms/tenants/renter_manager.h"

namespace doorstep {
namespace {

void AddOnce(std::vector<int>& list, int value) {
  if (std::ranges::count(list, value) == 0) list.push_back(value);
}

}  // namespace

void UIContractRenterInfo::Show(const RenterRecruitInfo* candidate, int places) {
  card_->SetLocalScale(places >= 3 ? 0.75f : places == 2 ? 0.78f : 1.f);
  cur_choose_->SetActive(candidate != nullptr);
  choose_btn->SetActive(candidate == nullptr);
  if (!candidate) return;
  remove_btn->SetActive(places > 1);
  contract_name_->SetContent(candidate->renter_name);
  contract_icon_->SetSprite(
      RenterManager::GetRenterIconSprite(candidate->Career(), candidate->renter_skin_name));
  // TODO(PetAttributeListUI): ContractPetIcon, ContractPetType and the pets' traits.
}

void ContractView::SetContractInfo(const Contract& contract) {
  const Contract::Places& candidates = contract.GetPlaces();
  std::string careers;
  std::vector<int> shops;
  std::vector<int> amenities;
  for (size_t i = 0; i < places.size(); ++i) {
    places[i]->SetActive(i < candidates.size());
    if (i >= candidates.size()) continue;
    const RenterRecruitInfo* candidate = candidates[i] ? &*candidates[i] : nullptr;
    places[i]->Show(candidate, static_cast<int>(candidates.size()));
    if (!candidate) continue;

    if (!careers.empty()) careers += Tr("RoomRentUI_CareerSeparator");
    careers += LC_Helper::GetCareerNameByRenterType(candidate->Career());
    for (const EFacilityType shop :
         ProfessionReps().GetByPK(candidate->Career()).NeedFacilityType()) {
      AddOnce(shops, static_cast<int>(shop));
    }
    if (const int amenity = candidate->need_public_service_type; amenity >= 0) {
      AddOnce(amenities, amenity);
    }
  }
  renters_carrer_->SetContent(careers);
  needs_->ShowKinds(shops, amenities);
  contract_deposit_->SetContent(ToString(contract.Deposit(), "N0"));
  sign_btn->SetInteractable(!contract.IsEmpty());
}

REGISTER_COMPONENT(UIContractRenterInfo);
REGISTER_COMPONENT(ContractView);

}  // namespace doorstep
