/*
 * Shows one shopkeeper at a time and lets the player step through a list of them. OpenPanel stores
 * the id, the list and whether the panel only informs, and then calls RefreshUI, which hands the
 * id to the card. The card reads the model's entry, null for a shopkeeper not held, and turns it
 * into a look that decides which parts are visible. Stepping and the debug buttons also end in
 * RefreshUI, so mLeaderId stays the id on show.
 */
#include "facilities/shopkeepers/panels/leader_solo_info_ui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_card_rules.h"
#include "facilities/shopkeepers/leader_config.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "rooms/collection/panels/collection_ui.h"
#include "tables/facility.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderCardSoloInfo);
REGISTER_COMPONENT(LeaderSoloInfoUI);

void LeaderCardSoloInfo::OnCreate() { get_btn_->OnClick(this, &LeaderCardSoloInfo::OnclickGetBtn); }

void LeaderCardSoloInfo::RefreshPanel(int leader_id, bool is_hide_btn) {
  InitUI(leader_id);
  // Without a config row nothing below can be filled in, so the card stops here.
  if (!mConfig) return;
  const LeaderModel& model = *LeaderManager::Instance().GetModel<LeaderModel>();
  const LeaderInfo* data = model.GetLeader(leader_id);
  const LeaderSoloLook look = GetLeaderSoloLook(data, model.IsLeaderMaxLv(leader_id), is_hide_btn);
  // A shopkeeper with no entry in the model is drawn at level 0 and with 0 experience.
  const int level = data ? data->Level : 0;
  RefreshStage(mConfig.Stage());
  RefreshLevelStar(level);
  RefreshClassify(true);
  const std::vector<std::string>& backs = GetLeaderConfig().BgSprites;
  // Stage 1 takes backs[0]; a stage outside the list leaves the card's background unchanged.
  const int stage = static_cast<int>(mConfig.Stage()) - 1;
  if (card_bg_ && stage >= 0 && stage < static_cast<int>(backs.size())) {
    card_bg_->SetSprite(backs[stage]);
  }
  const Color colour = LeaderConfig::Pick(GetLeaderConfig().StateTextColor2, look.state_colour);
  classify_->SetColor(colour);
  text_state_->SetColor(colour);
  RefreshName();
  des_->SetContent(Tr(mConfig.Des()));
  // The text stays empty for a locked shopkeeper, and an empty text hides its label below.
  std::string state;
  if (look.is_unlocked) {
    if (look.is_working) {
      // Here data is used without a null test, which relies on the look reporting work only for a
      // shopkeeper that has an entry.
      const FacilityRow shop = FacilityReps().GetByPK(data->FacilityId);
      state = Tr("LeaderStateWorkon", shop ? Tr(shop.Name()) : "");
    } else {
      state = Tr("LeaderStateIdle");
    }
  }
  text_state_->SetContent(state);
  text_state_->SetActive(!state.empty());
  RefreshSlider(level, data ? data->Exp : 0);
  lock_->SetActive(!look.is_unlocked);
  level_bg_->SetActive(look.is_unlocked);
  if (icon_) icon_->SetSprite(look.is_unlocked ? GetBodySprite() : GetLockBodySprite());
  if (figure_) {
    figure_->GetObject().SetActive(look.is_unlocked);
    if (look.is_unlocked) SetSkeletonData(*figure_, true);
  }
  // Once unlocked, the animated figure takes the icon's place. The icon stays for a locked
  // shopkeeper, and for a card that has no figure at all.
  if (icon_) icon_->SetActive(!look.is_unlocked || !figure_);
  if (tips_) tips_->SetContent(Tr(look.tips_key));
  text_buff_tips_->SetContent(Tr(look.buff_tips_key));
  const LeaderBuffSystem& buffs = *LeaderManager::Instance().GetSystem<LeaderBuffSystem>();
  // The flag passed to GetBuffDes picks the level: false describes the buff as it is now, true the
  // one after the next level. A locked shopkeeper gets the unlock text instead.
  text_buff_->SetContent(Tr("LeaderCurrent", look.is_unlocked ? buffs.GetBuffDes(leader_id, false)
                                                              : Tr("Common_Unlock")));
  text_next_buff_->SetActive(look.shows_next_buff);
  if (look.shows_next_buff) {
    text_next_buff_->SetContent(Tr("LeaderNext", buffs.GetBuffDes(leader_id, true)));
  }
  get_btn_->SetActive(look.shows_get_button);
}

void LeaderCardSoloInfo::OnclickGetBtn() {
  LeaderLotteryShopUI::OpenUI();
  SoundManager::PlaySound("UI/UI_click_normal");
  if (!LeaderSoloInfoUI::InstanceIsNull()) LeaderSoloInfoUI::Instance()->Close();
  if (!CollectionUI::InstanceIsNull()) CollectionUI::Instance()->Close();
}

void LeaderSoloInfoUI::OpenPanel(int leader_id, std::vector<int> area_leader_list) {
  const Ref<LeaderSoloInfoUI> panel = Instance();
  if (!panel) return;
  panel->mLeaderId = leader_id;
  // Emptiness has to be read before the next line moves the list away. RefreshUI needs the flag as
  // well, since it passes it on to the card to hide the get button.
  panel->mIsOnlyShowInfo = area_leader_list.empty();
  panel->mAreaLeaderList = std::move(area_leader_list);
  panel->pre_button_->SetActive(!panel->mIsOnlyShowInfo);
  panel->next_button_->SetActive(!panel->mIsOnlyShowInfo);
  const bool developer = Vals::Instance().ShowsDebugControls();
  panel->btn_debug_->SetActive(developer);
  panel->btn_debug_clear_->SetActive(developer);
  panel->RefreshUI(leader_id);
}

void LeaderSoloInfoUI::OnCreate() {
  pre_button_->OnClick(this, &LeaderSoloInfoUI::OnPreBtnClick);
  next_button_->OnClick(this, &LeaderSoloInfoUI::OnNextBtnClick);
  btn_debug_->OnClick(this, &LeaderSoloInfoUI::OnDebugAddCard);
  btn_debug_clear_->OnClick(this, &LeaderSoloInfoUI::OnDebugClear);
}

void LeaderSoloInfoUI::OnDebugAddCard() {
  // The handler stays attached even when the button is hidden, so the permission is tested again
  // at the press.
  if (!Vals::Instance().ShowsDebugControls()) return;
  LeaderManager::Instance().GetModel<LeaderModel>()->AddLeader(mLeaderId, 0, LeaderGetType::Debug);
  RefreshUI(mLeaderId);
}

void LeaderSoloInfoUI::OnDebugClear() {
  if (!Vals::Instance().ShowsDebugControls()) return;
  LeaderManager& leaders = LeaderManager::Instance();
  // One at work walks off first, so no figure is left standing for a keeper not held.
  if (const LeaderInfo* info = leaders.GetModel<LeaderModel>()->GetLeader(mLeaderId);
      info && info->FacilityId > 0) {
    leaders.SendCommand(TurnOffLeaderCommond(mLeaderId, info->FacilityId));
  }
  leaders.GetModel<LeaderModel>()->ClearLeaderById(mLeaderId);
  // With the entry cleared, the card is drawn again from a model that may no longer hold this
  // shopkeeper.
  RefreshUI(mLeaderId);
}

void LeaderSoloInfoUI::RefreshUI(int leader_id) {
  mLeaderId = leader_id;
  leader_content_->RefreshPanel(leader_id, mIsOnlyShowInfo);
}

void LeaderSoloInfoUI::Step(int by) {
  // An empty list has nowhere to step to, and its size of 0 would be the divisor below.
  if (mAreaLeaderList.empty()) return;
  const auto at = std::ranges::find(mAreaLeaderList, mLeaderId);
  const int count = static_cast<int>(mAreaLeaderList.size());
  // An id that is not in the list counts as standing at position 0.
  const int position =
      at == mAreaLeaderList.end() ? 0 : static_cast<int>(at - mAreaLeaderList.begin());
  // Adding count keeps the sum from going negative, so the steps wrap at both ends. With three
  // ids, a step back from position 0 gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives (2 + 1
  // + 3) % 3 = 0.
  RefreshUI(mAreaLeaderList[(position + by + count) % count]);
  SoundManager::PlaySound("UI/UI_tab_switch");
}

void LeaderSoloInfoUI::OnPreBtnClick() { Step(-1); }
void LeaderSoloInfoUI::OnNextBtnClick() { Step(1); }

}  // namespace doorstep
