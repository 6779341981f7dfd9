/*
 * Shows one career as a tab and passes that career on when the tab is switched on.
 */
#include "rooms/recruiting/panels/renter_toggle_btn.h"

#include "core/sound/sound_manager.h"
#include "rooms/career_lookups.h"
#include "rooms/recruiting/recruit_rules.h"

namespace doorstep {

void RenterToggleBtn::InitBtn(int career, bool on, std::function<void(int)> on_chosen) {
  cur_renter_id_ = career;
  on_click_toggle_handle_ = std::move(on_chosen);
  label_->SetContent(LC_Helper::GetCareerNameByRenterType(career));
  lock_->SetActive(!CanRentForCurProsperity(ProfessionReps().GetByPK(career)));
  // Set quietly, since RoomRentUI shows the first career itself and needs no call for the starting
  // state.
  toggle_->SetOnQuietly(on);
}

void RenterToggleBtn::OnToggleBtnClick(bool on) {
  // Switching off is not a choice; the tab that goes on reports the new career.
  if (!on) return;
  Call(on_click_toggle_handle_, cur_renter_id_);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

REGISTER_COMPONENT(RenterToggleBtn);

}  // namespace doorstep
