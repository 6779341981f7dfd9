/*
 * Shows the price and build time of a shop upgrade, takes the payment on confirmation and then
 * runs the caller's callback; the shop itself is not replaced here. InitUI stores the shop id and
 * slot, Allowed works from them and fills upgrade_, and both the labels and the payment read that
 * one price. Until InitUI has run there is no slot, so a press on confirm only closes the panel.
 * Confirming and refusing both end in OnCancelBtnClick.
 */
#include "facilities/panels/facility_upgrade_confirm_ui.h"

#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/currency_reasons.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/slots/facility_slot.h"
#include "platform/base/format.h"
#include "tables/facility.h"

namespace doorstep {

REGISTER_COMPONENT(FacilityUpgradeConfirmUI);

namespace {

constexpr Color kCovered = Color::Rgb(0x58AF0F);
constexpr Color kShort = Color::Rgb(0xAE1D24);
constexpr Color kNeutral = Color::Rgb(0x7B7161);

}  // namespace

void FacilityUpgradeConfirmUI::OnCreate() {
  upgrade_btn_->OnClick(this, &FacilityUpgradeConfirmUI::OnConfirmBtnClick);
  cancel_btn_->OnClick(this, &FacilityUpgradeConfirmUI::OnCancelBtnClick);
}

// Besides answering, this rewrites upgrade_, but only when the answer is true; after a false the
// old price is still there and must not be charged.
bool FacilityUpgradeConfirmUI::Allowed() {
  const FacilityRow row = FacilityReps().GetByPK(facility_id_);
  // The slot type has to be above the present shop's minimum, not equal to it: with a minimum of
  // 2, type 2 is refused and type 3 passes. A NextLevel of 0 or less marks the end of the line.
  if (!row || !slot_ || row.MinSlotTyps() >= slot_->CurSlotType() || row.NextLevel() <= 0) {
    return false;
  }
  const FacilityRow next = FacilityReps().GetByPK(row.NextLevel());
  if (!next) return false;
  const FacilityManager::Refund refund =
      FacilityManager::Instance()->GetFacilityBuildRefund(facility_id_);
  upgrade_ = GetFacilityUpgradePrice(next.NeedMoney(), next.NeedWater(), next.NeedElectric(),
                                     refund.coin, refund.water, refund.electric);
  return true;
}

void FacilityUpgradeConfirmUI::InitUI(Action callback, int facility_id, Ref<FacilitySlot> slot) {
  PlayClickSound();
  confirm_callback_ = std::move(callback);
  facility_id_ = facility_id;
  slot_ = slot;
  // Allowed reads facility_id_ and slot_, so both are set before this call.
  can_upgrade_ = Allowed();
  can_upgrade_obj_->SetActive(can_upgrade_);
  cant_upgrade_obj_->SetActive(!can_upgrade_);
  upgrade_btn_->SetActive(can_upgrade_);
  // From here on both table rows are known to exist, which is why the lookups below go unchecked.
  // A refused upgrade leaves the labels unfilled.
  if (!can_upgrade_) return;

  const FacilityRow row = FacilityReps().GetByPK(facility_id);
  const FacilityRow next = FacilityReps().GetByPK(row.NextLevel());
  upgrade_name_text_->SetContent(
      Tr("FacilityUpgradeConfirmUI_Question", "<color=#27cf69>" + Tr(next.Name()) + "</color>"));
  change_coin_text_->SetContent(
      Tr("FacilityUpgradeConfirmUI_Price",
         ConcatList({ToString(row.OriCoin(), "N0"), "→", "<color=#6bd018>",
                     ToString(next.OriCoin(), "N0"), "</color>"})));
  build_time_text_->SetContent(Tr("FacilityUpgradeConfirmUI_Minutes", next.BuildTime() / 60));
  upgrade_money_text_->SetContent(ToString(upgrade_.coin, "N0"));
  upgrade_water_text_->SetContent(ToString(upgrade_.water));
  upgrade_electric_text_->SetContent(ToString(upgrade_.electric));

  const Ref<GameManager> game = GameManager::Instance();
  const bool coins = game->GetCoin() >= upgrade_.coin;
  const bool water = game->GetWater() >= upgrade_.water;
  const bool power = game->GetElectric() >= upgrade_.electric;
  const bool all = coins && water && power;
  upgrade_btn_->SetInteractable(all);
  // The icons keep their own colours: tinted red they would be dark blots.
  const auto paint = [all](Ref<Text> text, bool covered) {
    // Green appears only when all three balances suffice. With enough coins and power but too
    // little water, water turns red and the other two stay neutral.
    text->SetColor(all ? kCovered : covered ? kNeutral : kShort);
  };
  paint(upgrade_money_text_, coins);
  paint(upgrade_water_text_, water);
  paint(upgrade_electric_text_, power);
}

void FacilityUpgradeConfirmUI::OnConfirmBtnClick() {
  // The balances may have moved since the question was put, and the shop may have gone.
  const Ref<GameManager> game = GameManager::Instance();
  // Allowed works the price out afresh, so the sum compared and taken is the current one, even if
  // it differs from the labels. On failure nothing is taken and the callback does not run.
  if (!Allowed() || !CanAfford(upgrade_, game->GetCoin(), game->GetWater(), game->GetElectric())) {
    return OnCancelBtnClick();
  }
  game->RefreshCoin(-upgrade_.coin, GoldReason::UpgradeFacility);
  game->RefreshElectric(-upgrade_.electric);
  game->RefreshWater(-upgrade_.water);
  // The price took off what its festive pieces cost: the shop that goes starts again at the first,
  // so that the pieces are not given back a second time.
  ActivityChristmasManager::Instance().RevertFurnitureId(facility_id_);
  // The local copy stays valid even if the callback leads to this panel being set up anew or
  // closed.
  const Action callback = confirm_callback_;
  Call(callback);
  OnCancelBtnClick();
}

void FacilityUpgradeConfirmUI::OnCancelBtnClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

}  // namespace doorstep
