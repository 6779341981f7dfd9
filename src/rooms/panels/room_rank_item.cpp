/*
 * Fills one line of the ranking from either a room or a shop. Each InitItem overload stores its
 * subject in room_ or shop_, and the view button uses shop_ to tell which it has, so a line should
 * serve a single subject. ManagementUI creates a new line for each entry.
 */
#include "rooms/panels/room_rank_item.h"

#include "characters/tenant/renter_state_data.h"
#include "facilities/building/facility_build.h"
#include "facilities/facility_types.h"
#include "rooms/career_lookups.h"
#include "rooms/panels/management_ui.h"
#include "rooms/room_info.h"
#include "tables/facility.h"
#include "tables/room.h"
#include "ui/base/tr.h"
#include "ui/widgets/color_define.h"

namespace doorstep {
namespace {

// Works tenant by tenant, so a career shared by two of them is named twice. The separator goes in
// only once there is text, which keeps it off the front.
std::string CareersIn(const RoomInfo& room) {
  std::string careers;
  for (const Ref<RenterStateData>& renter : room.Renters()) {
    if (!careers.empty()) careers += Tr("ManagementUI_CareerSeparator");
    careers += LC_Helper::GetCareerNameByRenterType(renter->Career());
  }
  return careers;
}

}  // namespace

REGISTER_COMPONENT(RoomRankItem);

void RoomRankItem::InitItem(Ref<RoomInfo> room, Ref<ManagementUI> manager_ui) {
  room_ = room;
  manager_ui_ = manager_ui;
  room_name_->SetContent(Tr(RoomReps().GetByPK(room->RoomID()).Name(), ""));
  room_icon_->SetSprite(ManagementUI::GetSpriteIconByRoomID(room->RoomID()));
  income_type_->SetKey("ManagementUI_ZJ");
  progress_txt_->SetContent(Concat(room->BuildProgress(), "%"));
  // The progress is in per cent while the bar takes a fraction: 65 fills 0.65 of it.
  progress_bar_->SetFillAmount(room->BuildProgress() * 0.01f);
  ShowRent();
}

void RoomRankItem::InitItem(Ref<FacilityBuild> shop, Ref<ManagementUI> manager_ui) {
  shop_ = shop;
  manager_ui_ = manager_ui;
  const FacilityRow row = FacilityReps().GetByPK(shop->FacilityId());
  room_name_->SetContent(Tr(row.Name(), "\n"));
  room_icon_->SetSprite(GetFacilityTypeSmallIcon(static_cast<int>(shop->CurFacilityType())));
  income_type_->SetKey("ManagementUI_YSDJ");
  hour_income_->SetContent(Format("{0:N0}/{1}", shop->CoinPerPerson(), Tr("Common_Person")));
  renter_carrer_->SetActive(false);
  no_employee_->SetActive(shop->NoEmployeeState());
  // The cost is rounded before the test, so a cost of 0.4 becomes 0 and hides the salary instead
  // of showing a zero.
  const float cost = std::round(shop->GetAllCost());
  salary_->SetActive(cost > 0);
  salary_text_->SetContent(Format("{0:N0}", cost));
  progress_txt_->SetContent(Concat(shop->BuildProgress(), "%"));
  progress_bar_->SetFillAmount(shop->BuildProgress() * 0.01f);
  view_->SetActive(true);
}

// The idle case comes first and shows no rent, then the rent above what the tenants can pay, then
// the plain one. The plain case sets no colour and relies on the line being new.
void RoomRankItem::ShowRent() {
  if (room_->RoomIdle()) {
    hour_income_->SetContent("0/h");
    hour_income_->SetColor(ColorDefine::kRedColor);
    renter_carrer_->SetKey("ManagementUI_WCZ");
    renter_carrer_->SetColor(ColorDefine::kRedColor);
    return;
  }
  renter_carrer_->SetContent(CareersIn(*room_));
  // Earnings are kept in hundredths: 12500 is a rent of 125. Against a cap of 100 the line shows
  // 100 and a note in red.
  const float rent = room_->TotalEarning() * 0.01f;
  if (const int cap = room_->GetRoomRenterCanAfford(); rent > static_cast<float>(cap)) {
    hour_income_->SetContent(Format("{0:N0}/h{1}", cap, Tr("ManagementUI_WFZZ")));
    hour_income_->SetColor(ColorDefine::kRedColor);
    return;
  }
  const int bonus = room_->GetRenterFurnitureAddition();
  // The bonus is shown apart from the rent, as in "125+20/h". Without one the format leaves its
  // second argument unused.
  hour_income_->SetContent(Format(bonus > 0 ? "{0:N0}+{1}/h" : "{0:N0}/h", rent, bonus));
}

void RoomRankItem::OnClickViewBtn() {
  manager_ui_->OnClickCloseButton();
  // A shop's line has no room_, so shop_ must be tested first.
  if (shop_) return shop_->OpenUpdateFacilityUI();
  room_->ShowUpdateUI();
}

}  // namespace doorstep
