/*
 * Shows one tenant on a card and starts gaze mode on them from its button. RefreshHasRenterState
 * switches between the tenant's details and the free note; SetRenterBaseInfo fills the details and
 * keeps the tenant, on whom the button then acts.
 */
#include "rooms/tenants/panels/rent_info_item_ui.h"

#include "characters/tenant/renter_state_data.h"
#include "core/framework/hud_answers.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "rooms/career_lookups.h"
#include "rooms/panels/room_update_ui.h"
#include "rooms/tenants/panels/career_views.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_names.h"

namespace doorstep {

void RentInfoItemUI::RefreshHasRenterState(bool has_renter) {
  have_obj_->SetActive(has_renter);
  null_obj_->SetActive(!has_renter);
}

void RentInfoItemUI::SetRenterBaseInfo(Ref<RenterStateData> renter) {
  renter_info_ = renter;
  // Needs a tenant with a spawn record; a free place is shown through RefreshHasRenterState alone.
  RenterSpawnData& record = *renter->CurRenterSpawnData();
  const ProfessionRow career = ProfessionReps().GetByPK(record.career_type);
  // The gender is worked out from the career and skin together.
  const bool male = LC_Helper::GetRenterGender(career.Id(), record.skin_name) == kMale;
  rent_head_icon_->SetSprite(RenterManager::GetRenterIconSprite(career.Id(), record.skin_name));
  rent_name_->SetContent(Concat(male ? "♂" : "♀", record.RenterName()));
  rent_career_->SetContent(LC_Helper::GetCareerNameByRenterType(career.Id()));
  rent_coin_restrict_ = renter->GetRenterCanAffordCoin();
  demands_->Show(career);
  needs_->ShowVisits(career, record.need_public_service_type);
}

void RentInfoItemUI::EnterGazeModelButton() {
  // A card that was never given a tenant ignores the click.
  if (!renter_info_ || !HudUp()) return;
  // The room panel, if there is one, is closed before gaze mode starts.
  if (!RoomUpdateUI::InstanceIsNull()) RoomUpdateUI::Instance()->CloseUpdatableUI(false);
  EnterGazeMode(renter_info_);
  ActivityMissionManager::Report(ActivityMissionType::GazeRenter, [this](std::vector<int>& v) {
    v.insert(v.end(), {renter_info_->Career(), 1});
  });
}

REGISTER_COMPONENT(RentInfoItemUI);

}  // namespace doorstep
