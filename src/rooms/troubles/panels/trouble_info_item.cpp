/*
 * Draws one answered trouble as a card and keeps it in step with a record shared with the manager
 * and the result panel. Nothing notifies the card: each update compares the record's state with
 * the last one drawn, and repaints only on a difference. The countdown alone is refreshed on every
 * update while the ending is awaited. A tap opens the result panel once the wait is over.
 */
#include "rooms/troubles/panels/trouble_info_item.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/troubles/panels/tree_hole_result_ui.h"
#include "rooms/troubles/panels/tree_hole_ui.h"
#include "rooms/troubles/trouble_rules.h"
#include "tables/tree_hole.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace {

// By state, from WaitEnding: the title and state text, the card, and the reward icon.
constexpr Color kOtherColors[] = {Color::Rgb(0x777777), Color::Rgb(0xC49016), Color::Rgb(0xC49016)};
constexpr Color kBgColors[] = {Color::Rgb(0xD7E0E7), Color::Rgb(0xFBDB5A), Color::Rgb(0xFAE593)};
constexpr Color kIconColors[] = {Color::Rgb(0x777777), Color::Rgb(0xC49016), Color::Rgb(0x87CF27)};
constexpr std::string_view kRewardIcons[] = {"UI/Icons/Hourglass", "UI/Icons/Gift",
                                             "UI/Icons/Tick"};
constexpr std::string_view kStateTexts[] = {"TreeHoleUI_State1", "TreeHoleUI_State2",
                                            "TreeHoleUI_State3"};

// State values 1, 2 and 3 become indexes 0, 1 and 2. Anything outside is clamped, so a saved 0 is
// drawn like 1 and a 4 like 3, and the arrays are never read out of bounds.
int StateIndex(TroubleState state) { return std::clamp(static_cast<int>(state) - 1, 0, 2); }

}  // namespace

REGISTER_COMPONENT(TroubleInfoItem);

void TroubleInfoItem::OnCreate() {
  reward_button_->OnClick(this, &TroubleInfoItem::OnClickRewardIcon);
  // The whole card acts like the reward button.
  info_bg_img_->Get<Button>()->OnClick(this, &TroubleInfoItem::OnClickRewardIcon);
}

void TroubleInfoItem::RefreshTroubleInfo(TreeHoleManager::Answered answered) {
  cur_end_trouble_info_ = std::move(answered);
  const TreeHoleRow row = TreeHoleReps().GetByPK(cur_end_trouble_info_->trouble_id);
  if (row) {
    title_text_->SetContent(Tr(row.TroubleTitle()));
    head_icon_->SetSprite(
        RenterManager::GetRenterIconSprite(row.ProfessionCondition()[0], row.GenderCondition()[0]));
  }
  // Recorded before the first update, so a card created in its final state is not taken for one
  // that has just changed and is not moved again.
  last_trouble_state_ = cur_end_trouble_info_->trouble_state;
  RefreshTimeCountDown();
  RefreshTroubleState();
}

void TroubleInfoItem::RefreshTroubleState() {
  const int index = StateIndex(cur_end_trouble_info_->trouble_state);
  title_text_->SetColor(kOtherColors[index]);
  info_bg_img_->SetColor(kBgColors[index]);
  reward_icon_img_->SetSprite(kRewardIcons[index]);
  reward_icon_img_->SetColor(kIconColors[index]);
  reward_state_text_->SetContent(Tr(kStateTexts[index]));
  reward_state_text_->SetColor(kOtherColors[index]);
  // Only the card's background button is disabled during the wait. The reward button still takes
  // taps, which is how the player gets the tip asking for patience.
  info_bg_img_->Get<Button>()->SetInteractable(CanClickState());
}

void TroubleInfoItem::RefreshTimeCountDown() {
  // Whole seconds, rounded toward zero. With 0.9 seconds left this is 0, so the countdown
  // disappears slightly before the state changes.
  const int64_t remaining =
      (cur_end_trouble_info_->show_result_time - TimeManager::Instance().GetServerDateTime())
          .Ticks() /
      TimeSpan::kTicksPerSecond;
  const bool waiting =
      cur_end_trouble_info_->trouble_state == TroubleState::WaitEnding && remaining > 0;
  time_obj_->SetActive(waiting);
  if (waiting) count_down_time_text_->SetContent(TroubleRules::CountDownText(remaining));
}

void TroubleInfoItem::OnUpdate() {
  if (!cur_end_trouble_info_) return;
  const TroubleState state = cur_end_trouble_info_->trouble_state;
  if (state != last_trouble_state_) {
    last_trouble_state_ = state;
    RefreshTimeCountDown();
    RefreshTroubleState();
    // Needed only while the list is on screen; the next opening sorts the rows by state anyway.
    if (state == TroubleState::Finish && TreeHoleUI::InstanceIsActive()) {
      TreeHoleUI::Instance()->MoveToFinishTab(*this);
    }
  }
  if (state == TroubleState::WaitEnding) RefreshTimeCountDown();
}

bool TroubleInfoItem::CanClickState() const {
  return cur_end_trouble_info_ && cur_end_trouble_info_->trouble_state != TroubleState::WaitEnding;
}

void TroubleInfoItem::OnClickRewardIcon() {
  if (!cur_end_trouble_info_) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  if (!CanClickState()) {
    ShowTip(Tr("请耐心等待树洞开启哦"));
    return;
  }
  // Passes the shared record itself, so a claim in the panel reaches this card through its next
  // update.
  TreeHoleResultUI::Instance()->RefreshTroubleInfo(cur_end_trouble_info_);
}

}  // namespace doorstep
