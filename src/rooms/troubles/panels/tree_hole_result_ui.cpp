/*
 * Shows how one answered trouble ended and pays its reward. RefreshTroubleInfo copies the chosen
 * ending's amounts into fields, and the get button later pays from those fields, so a refresh has
 * to come before a claim. The claim changes the shared trouble record, which the trouble's row in
 * the list also holds, and that is how the row learns that it is done. Sharing runs beside this as
 * a timed routine guarded by a flag.
 */
#include "rooms/troubles/panels/tree_hole_result_ui.h"

#include "bridges/wx_sdk.h"
#include "cloud/server_data_helper.h"
#include "config/reward_info.h"
#include "core/framework/hud_answers.h"
#include "core/language/hardcore_manager.h"
#include "core/session/game_manager.h"
#include "economy/currency_reasons.h"
#include "rooms/room_info.h"
#include "rooms/room_manager.h"
#include "rooms/troubles/panels/tree_hole_dialog_ui.h"
#include "rooms/troubles/trouble_events.h"
#include "tables/room.h"
#include "tables/tree_hole.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

// Zones other than 1 and 2 give an empty string, so the leave message then names the room alone.
std::string AreaName(int zone) {
  if (zone == 1) return Tr("Scene_AreaName_1_1");
  if (zone == 2) return Tr("Scene_AreaName_1_2");
  return "";
}

}  // namespace

REGISTER_COMPONENT(TreeHoleResultUI);

void TreeHoleResultUI::OnCreate() {
  get_button_->OnClick(this, &TreeHoleResultUI::OnGetRewardButtonClick);
  share_btn_->OnClick(this, &TreeHoleResultUI::OnShareButtonClick);
  share_obj_->SetActive(false);
  ServerDataHelper::Instance()->OnWXLoginErrorHandle.Add(this, &TreeHoleResultUI::OnWXLoginError);
}

void TreeHoleResultUI::RefreshTroubleInfo(TreeHoleManager::Answered answered) {
  // This is the same record that the manager's list holds, not a copy, so a claim made here is
  // seen there as well.
  cur_end_trouble_info_ = std::move(answered);
  const TreeHoleManager::EndTroubleInfo& trouble = *cur_end_trouble_info_;
  result_obj_->SetActive(true);
  renter_leave_obj_->SetActive(false);
  const TreeHoleRow row = TreeHoleReps().GetByPK(trouble.trouble_id);
  if (!row) return;
  const bool bonus = trouble.trouble_state == TroubleState::GetBonus;
  // Two cases leave something to collect: the full bonus, or experience not yet marked as paid. A
  // finished trouble with unpaid experience of 20 still shows the button, but its coins and
  // diamonds stay hidden because they need the bonus state.
  get_button_->SetActive(bonus || (!trouble.renter_exp_state && row.RewardRenterExp() > 0));
  coin_obj_->SetActive(false);
  diamond_obj_->SetActive(false);
  renter_exp_obj_->SetActive(false);
  const auto endings = row.EndingArray();
  if (trouble.end_result_idx >= 0 && trouble.end_result_idx < static_cast<int>(endings.size())) {
    const auto ending = endings[trouble.end_result_idx];
    coins_ = ending.CoinCount();
    diamonds_ = ending.DiamondCount();
    leaves_ = ending.BRenterLeave();
    result_content_string_ = QuotedStoryLine(ending.Ending());
    result_content_text_->SetContent(result_content_string_);
    coin_text_->SetContent(ToString(static_cast<float>(coins_), "N0"));
    coin_obj_->SetActive(coins_ > 0 && bonus);
    diamond_text_->SetContent(ToString(diamonds_));
    diamond_obj_->SetActive(diamonds_ > 0 && bonus);
    reward_renter_exp_ = row.RewardRenterExp();
    renter_exp_text_->SetContent(ToString(reward_renter_exp_));
    renter_exp_obj_->SetActive(reward_renter_exp_ > 0 && !trouble.renter_exp_state);
  }
  share_btn_->SetActive(!HardcoreManager::IsHardcoreChannel());
}

void TreeHoleResultUI::FlyFromButton(RewardType type) const {
  FlyRewardToHud(type, get_button_->GetObject().Position());
}

void TreeHoleResultUI::OnShareButtonClick() {
  // A second tap during a running share is ignored, as is one before there is an ending to show.
  if (sharing_ || result_content_string_.empty()) return;
  PlayClickSound();
  // The handle is kept so that a login error can stop the routine halfway.
  share_routine_ = StartRoutine(Share(result_content_string_));
}

// The picture is the card with the ending on it, shown for a moment while it is taken.
Routine TreeHoleResultUI::Share(std::string text) {
  sharing_ = true;
  share_obj_->SetActive(true);
  share_text_->SetContent(text);
  // The card stays up for half a second before the picture is requested and another half after, so
  // one share blocks the next for about a second.
  co_await RealSeconds(0.5f);
  if (const Ref<WXSDK> wx = WXSDK::Instance()) wx->ShareScreenShootToFriend(share_obj_);
  co_await RealSeconds(0.5f);
  share_obj_->SetActive(false);
  sharing_ = false;
}

// Stopping the routine skips the last lines of Share, so the flag and the card are reset here.
// Otherwise the card would stay up and later shares would be refused.
void TreeHoleResultUI::OnWXLoginError() {
  sharing_ = false;
  share_obj_->SetActive(false);
  ShowTip(HardcoreManager::RemoveHardCoreChannelBanWord(Tr("CommonTip_15")));
  share_routine_.Stop();
}

void TreeHoleResultUI::OnGetRewardButtonClick() {
  if (!cur_end_trouble_info_) return;
  PlayClickSound();
  TreeHoleManager::EndTroubleInfo& trouble = *cur_end_trouble_info_;
  GameManager& game = *GameManager::Instance();
  // Full claim: coins, diamonds and experience together. Amounts of zero start no flying icon.
  if (trouble.trouble_state == TroubleState::GetBonus) {
    game.RefreshCoin(static_cast<float>(coins_), GoldReason::TreeHole);
    game.RefreshDiamond(diamonds_, DiamondReason::TreeHole);
    if (coins_ > 0) FlyFromButton(RewardType::Coin);
    if (diamonds_ > 0) FlyFromButton(RewardType::Diamond);
    if (reward_renter_exp_ > 0) {
      game.RefreshRenterExp(reward_renter_exp_, RenterExpReason::TreeHole);
      FlyFromButton(RewardType::RenterExp);
    }
    // Moves the record to Finish and marks the experience as paid, both saved. A further click
    // then matches neither branch and pays nothing.
    trouble.OnGetReward();
    if (leaves_) {
      const int trouble_id = trouble.trouble_id;
      // Tenant and room were saved when the trouble was drawn, and answering it does not clear
      // them, so they can still be read after the wait.
      const int renter_id = TreeHoleManager::GetTroubleRenterId(trouble_id);
      const int room_id = TreeHoleManager::GetTroubleRenterRoomId(trouble_id);
      if (const RoomRow room = RoomReps().GetByPK(room_id)) {
        renter_leave_text_->SetContent(
            Tr("TreeHoleResultUI_Leave", AreaName(room.Zone()) + Tr(room.Name())));
        // The tenant may have gone during the wait. The room is emptied only if that same tenant
        // is still in it, which spares whoever lives there now.
        const Ref<RoomManager> rooms = RoomManager::Instance();
        const Ref<RoomInfo> home = rooms ? rooms->GetRoomByID(room_id) : nullptr;
        // An ending that sends a tenant away empties the whole room, as it does for a couple.
        if (home && renter_id != 0 && home->GetRenterStateData(renter_id)) {
          home->LetRoomRenterLeave();
        }
      }
      // The get button sits under the result object, so hiding that hides the button too.
      result_obj_->SetActive(false);
      renter_leave_obj_->SetActive(true);
      return;
    }
  } else if (trouble.trouble_state == TroubleState::Finish && !trouble.renter_exp_state) {
    // The bonus is already taken and only the experience is open, so nothing else is paid.
    if (reward_renter_exp_ > 0) {
      game.RefreshRenterExp(reward_renter_exp_, RenterExpReason::TreeHole);
      FlyFromButton(RewardType::RenterExp);
    }
    trouble.OnGetRewardExp();
  } else {
    // Still waiting, or everything already collected.
    return;
  }
  get_button_->SetActive(false);
  coin_obj_->SetActive(false);
  diamond_obj_->SetActive(false);
  renter_exp_obj_->SetActive(false);
  TroubleEvents::RewardsChanged().Emit();
}

}  // namespace doorstep
