#include "facilities/panels/facility_delete_confirm_ui.h"

#include <utility>

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "facilities/registry/facility_manager.h"
#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityDeleteConfirmUI);

void FacilityDeleteConfirmUI::OnCreate() {
  confirm_->OnClick(this, &FacilityDeleteConfirmUI::OnConfirmBtnClick);
  cancel_->OnClick(this, &FacilityDeleteConfirmUI::OnCancelBtnClick);
}

void FacilityDeleteConfirmUI::InitUI(Action callback, int facility_id) {
  confirm_callback_ = std::move(callback);
  facility_id_ = facility_id;
  const FacilityManager::Refund refund =
      FacilityManager::Instance()->GetFacilityBuildRefund(facility_id);
  refund_coin_ = refund.coin;
  refund_water_ = refund.water;
  refund_electric_ = refund.electric;
  refund_money_text_->SetContent(ToString(refund_coin_, "N0"));
  refund_water_text_->SetContent(ToString(refund_water_));
  refund_electric_text_->SetContent(ToString(refund_electric_));
  PlayClickSound();
}

void FacilityDeleteConfirmUI::OnConfirmBtnClick() {
  // The dialog goes at the end of the frame: a second tap before then gives nothing back again.
  if (std::exchange(confirmed_, true)) return;
  const Ref<GameManager> game = GameManager::Instance();
  game->RefreshCoin(refund_coin_, GoldReason::BuildFacilityRefund);
  game->RefreshElectric(refund_electric_);
  game->RefreshWater(refund_water_);
  // After the refund, which counts its festive pieces: a rebuilt shop starts at the first.
  ActivityChristmasManager::Instance().RevertFurnitureId(facility_id_);
  const Action callback = confirm_callback_;
  Call(callback);
  OnCancelBtnClick();
}

void FacilityDeleteConfirmUI::OnCancelBtnClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
