/*
 * Fills the widgets that describe a career: its rent cap, its demands and a chip for each thing it
 * needs. Chips are clones of one model object. Both Show methods of the list start by clearing it,
 * which brings back the no-need note, and the first chip added hides the note again.
 */
#include "rooms/tenants/panels/career_views.h"

#include "core/lc_helper.h"
#include "facilities/facility_types.h"
#include "platform/scene/template.h"
#include "rooms/career_lookups.h"

namespace doorstep {

void CareerDemands::Show(ProfessionRow career) {
  rent_restrict_->SetContent(Tr("RoomRentUI_Coin", ToString(career.RentRestric(), "N0")));
  renter_furniture_require_->SetContent(
      Tr("RoomRentUI_FurnitureRequire", LC_Helper::GetRequireStr(career.FurnitureRequire())));
  renter_facility_require_->SetContent(
      Tr("RoomRentUI_FacilityRequire", LC_Helper::GetRequireStr(career.FacilityRequire())));
}

void NeedList::ShowVisits(ProfessionRow career, int amenity) {
  Clear();
  for (const EFacilityType kind : career.NeedFacilityType()) {
    // The lookups below take the shop kind as a plain number.
    const int shop = static_cast<int>(kind);
    Add(GetFacilityTypeSmallIcon(shop), GetFacilityTypeName(shop),
        LC_Helper::GetRenterNeedFacilityFrequency(career, shop));
  }
  if (amenity < 0) return;
  Add(GetPublicServiceTypeSmallIcon(amenity), GetPublicServiceTypeName(amenity),
      LC_Helper::GetRenterNeedPublicServiceFrequency(career, amenity));
}

void NeedList::ShowKinds(std::span<const int> shops, std::span<const int> amenities) {
  Clear();
  for (const int shop : shops) Add(GetFacilityTypeSmallIcon(shop), GetFacilityTypeName(shop), 0);
  for (const int amenity : amenities) {
    Add(GetPublicServiceTypeSmallIcon(amenity), GetPublicServiceTypeName(amenity), 0);
  }
}

void NeedList::Clear() {
  // The list is emptied before the loop starts, so it never holds a chip that is being destroyed.
  for (const Ref<Object>& chip : std::exchange(chips_, {})) {
    chip->SetActive(false);
    chip->Destroy();
  }
  // Nothing is needed until Add says otherwise, so a list that gets no chips ends with the note
  // showing.
  no_need_->SetActive(true);
}

void NeedList::Add(Sprite icon, std::string_view name, int visits) {
  const Ref<Object> chip = chips_.emplace_back(Clone(*model_, ObjectRef()));
  chip->Find("Icon")->Get<Image>()->SetSprite(std::move(icon));
  chip->Find("Name")->Get<Text>()->SetContent(name);
  chip->Find("Times")->Get<Text>()->SetContent(Concat("x", visits));
  chip->Find("Times")->SetActive(visits > 0);
  // Switched on explicitly, whatever state the model was in when cloned.
  chip->SetActive(true);
  no_need_->SetActive(false);
}

REGISTER_COMPONENT(CareerDemands);
REGISTER_COMPONENT(NeedList);

}  // namespace doorstep
