/*
 * Shows a batch of draws step by step and offers the same draw again. OpenUI starts the box, and
 * from there callbacks and timers drive the flow: each finished step calls ShowNextLeaderCard,
 * which takes one entry from the lottery model until none is left and then hands over to
 * ShowTheResult. A step that fails to make that call stops the sequence. The result step reads the
 * model's results and then clears them, so the model carries the batch and the panel holds only
 * the current card. Drawing again closes this panel, pays after a short wait and comes back
 * through OpenUI.
 */
#include "facilities/shopkeepers/panels/leader_lottery_ui.h"

#include <algorithm>
#include <vector>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_cards.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "platform/android/analytics.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "save/values/balances.h"
#include "tables/leader.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderLotteryTransitionUI);
REGISTER_COMPONENT(LeaderLotteryUI);

namespace {

LeaderLotterySystem& Draws() { return *LeaderManager::Instance().GetSystem<LeaderLotterySystem>(); }
LeaderLotteryModel& Lottery() { return *LeaderManager::Instance().GetModel<LeaderLotteryModel>(); }

// An id without a row gives None, so the sort and the elite test in RefreshResult can take any id
// without reading an empty row.
ELeaderStage StageOf(int leader_id) {
  const LeaderRow row = FindLeaderRow(leader_id);
  return row ? row.Stage() : ELeaderStage::None;
}

}  // namespace

void LeaderLotteryUI::OpenUI() {
  // Instance() is called here only for its effect of bringing up the backdrop; on a repeat draw
  // the backdrop is still there and the step is passed over.
  if (LeaderLotteryTransitionUI::InstanceIsNull()) LeaderLotteryTransitionUI::Instance();
  if (const Ref<LeaderLotteryUI> panel = Instance()) panel->DisplayBox();
}

void LeaderLotteryUI::OnCreate() {
  open_btn_->OnClick(this, &LeaderLotteryUI::OnOpenButtonClick);
  open_best_leader_btn_->OnClick(this, &LeaderLotteryUI::OnOpenBestLeaderBtnClick);
  skip_btn_->OnClick(this, &LeaderLotteryUI::OnSkip);
  btn_ok_->OnClick(this, &LeaderLotteryUI::OnCloseButtonClick);
  // is_ten_ is read at the tap, not when the handler is bound, so both buttons follow the batch
  // size last given to RefreshResultBtn.
  btn_again_->OnClick(this, [this] { OnAgainButtonClick(false, is_ten_); });
  btn_again_db_->OnClick(this, [this] { OnAgainButtonClick(true, is_ten_); });
  box_->on_event.Add(this, [this](const std::string& name) { State_Event(name); });
  skip_btn_->SetActive(false);
  // These two are only templates for RefreshResult, which switches each clone on after making it.
  result_clone_lock_->SetActive(false);
  result_clone_unlock_->SetActive(false);
  step1_->SetActive(false);
  step2_->SetActive(false);
}

// ---- The box ----

void LeaderLotteryUI::DisplayBox() {
  // The count restarts with every box because ShowTheResult uses it to choose between the single
  // card and the grid.
  mDisplayNum = 0;
  open_btn_->SetActive(false);
  open_best_leader_btn_->SetActive(false);
  best_->SetActive(false);
  box_stage_->SetActive(true);
  particle_box_show_->SetActive(true);
  box_->Play("mh_rc", this, [this] {
    box_->SetAnimation(0, "mh_huxi", true);
    // The open button appears only in this callback, so the box can't be opened while "mh_rc" is
    // still running.
    open_btn_->SetActive(true);
  });
}

// Keeps sound and particles in step with the box by reacting to events inside its animation
// instead of using timers. Event names other than these two are ignored.
void LeaderLotteryUI::State_Event(const std::string& name) {
  if (name == "tx_yan") {
    // Switched off and on again so that an effect left active by an earlier event starts over; the
    // other particle pairs in this file do the same.
    particle_luodi_->SetActive(false);
    particle_luodi_->SetActive(true);
    SoundManager::PlaySound("Manager/Manager_UI/Manager_UI_Blindbox_drop");
  } else if (name == "tx_guang") {
    particle_dakai_->SetActive(false);
    particle_dakai_->SetActive(true);
    SoundManager::PlaySound("Manager/Manager_UI/Manager_UI_Click_Blindbox");
  }
}

void LeaderLotteryUI::ShowTransitionVFX() {
  particle_transition_->SetActive(false);
  particle_transition_->SetActive(true);
}

void LeaderLotteryUI::OnOpenButtonClick() {
  // Hidden at once, so a second tap can't start the opening again and queue a second call to
  // ShowNextLeaderCard.
  open_btn_->SetActive(false);
  box_->Play("mh_kai", this, [this] {
    TimeManager::Instance().RegisterDelayFuncEvent(this, kOpenedDelay, [this] {
      box_stage_->SetActive(false);
      particle_box_show_->SetActive(false);
      ShowTransitionVFX();
      ShowNextLeaderCard();
    });
  });
}

// ---- The cards ----

void LeaderLotteryUI::ShowNextLeaderCard() {
  // Card callbacks and unlock timers started before a skip can still arrive here. Returning keeps
  // them from taking further entries or showing the result a second time.
  if (mIsSkip) return;
  mCurLotteryInfo = Lottery().GetNextLeaderLotteryInfo();
  if (!mCurLotteryInfo) {
    ShowTheResult();
    return;
  }
  mDisplayNum += 1;
  // An elite leaves this method without showing its card. mCurLotteryInfo keeps the entry until
  // OnOpenBestLeaderBtnClick shows it, and nothing else advances the batch meanwhile.
  if (mCurLotteryInfo->Stage == ELeaderStage::Best) {
    // An elite waits for its reveal.
    step1_->SetActive(false);
    best_->SetActive(true);
    particle_best_loop_->SetActive(false);
    best_figure_->Play("jy_rc", this, [this] {
      best_figure_->SetAnimation(0, "jy_huxi", true);
      open_best_leader_btn_->SetActive(true);
      particle_best_loop_->SetActive(true);
    });
    TimeManager::Instance().RegisterDelayFuncEvent(this, kBestBurstDelay, [this] {
      particle_best_rc_->SetActive(false);
      particle_best_rc_->SetActive(true);
    });
    // There is no skipping while the elite waits for its tap; the button comes back with the
    // reveal if the batch has more than one result.
    skip_btn_->SetActive(false);
    SoundManager::PlaySound("Manager/Manager_UI/Manager_UI_Elite_CardFly");
    return;
  }
  ShowLeaderCard(*mCurLotteryInfo);
  SoundManager::PlaySound(mCurLotteryInfo->Stage == ELeaderStage::Better
                              ? "Manager/Manager_UI/Manager_UI_Rare_Get"
                              : "Manager/Manager_UI/Manager_UI_Common_Get");
  skip_btn_->SetActive(Lottery().IsMoreThenOneResult());
}

void LeaderLotteryUI::OnOpenBestLeaderBtnClick() {
  open_best_leader_btn_->SetActive(false);
  // Only the figure goes now. Its parent best_ stays until the delay ends, and the figure is
  // switched on again once best_ is hidden, so that it is ready for the next elite in the batch.
  best_figure_->GetObject().SetActive(false);
  particle_best_loop_->SetActive(false);
  particle_best_kai_->SetActive(false);
  particle_best_kai_->SetActive(true);
  SoundManager::PlaySound("Manager/Manager_UI/Manager_UI_Click_Card");
  TimeManager::Instance().RegisterDelayFuncEvent(this, kBestRevealDelay, [this] {
    best_->SetActive(false);
    best_figure_->GetObject().SetActive(true);
    if (mCurLotteryInfo) ShowLeaderCard(*mCurLotteryInfo);
    skip_btn_->SetActive(Lottery().IsMoreThenOneResult());
    SoundManager::PlaySound("Manager/Manager_UI/Manager_UI_Elite_Get");
  });
}

// Fills one of two card objects, chosen by the level before this draw: oldLevel 0 uses
// leader_card_, oldLevel 1 or more uses leader_card_complete_. The card then drives the flow
// through its two callbacks, one for an unlock and one for moving on.
void LeaderLotteryUI::ShowLeaderCard(const LeaderLotteryInfo& info) {
  step1_->SetActive(true);
  const bool complete = info.oldLevel > 0;
  leader_card_->GetObject().SetActive(!complete);
  leader_card_complete_->GetObject().SetActive(complete);
  LeaderCard& card = complete ? *leader_card_complete_ : *leader_card_;
  // Clamped to 1..3 so that an unexpected stage still finds a backdrop. A value of 2 loads index
  // 1, StepBg_Better, while 0 is raised to 1 and loads StepBg_Normal.
  const int stage =
      std::clamp(static_cast<int>(info.Stage), 1, static_cast<int>(std::size(Step1Bgs)));
  step1_bg_->SetSprite(Sprite::Load(Step1Bgs[stage - 1]));
  card.InitUI(
      info, complete, false, true,
      [self = Ref<LeaderLotteryUI>(this)](const LeaderLotteryInfo& unlocked) {
        if (self) self->ShowUnlockAnim(unlocked);
      },
      [self = Ref<LeaderLotteryUI>(this)] {
        if (self) self->ShowNextLeaderCard();
      });
  // Only Normal and Better have a ribbon skin; an elite has had its own reveal, so the ribbon is
  // hidden for it.
  const bool ribbon = info.Stage == ELeaderStage::Normal || info.Stage == ELeaderStage::Better;
  ribbon_->GetObject().SetActive(ribbon);
  if (ribbon) {
    ribbon_->SetSkin(info.Stage == ELeaderStage::Normal ? "lv" : "lan");
    ribbon_->SetAnimation(0, "rc", false);
  }
}

void LeaderLotteryUI::ShowUnlockAnim(const LeaderLotteryInfo& info) {
  if (mIsSkip) return;
  particle_unlock_->SetActive(true);
  Analytics::NewDesignEvent(Concat("gameplay_ManagerCollect:", info.Id));
  // info is captured by value because the reference belongs to the caller and may be gone when the
  // timer fires. The swap comes 0.5 seconds in and the next card 3 seconds after it, 3.5 in all.
  TimeManager::Instance().RegisterDelayFuncEvent(this, kUnlockSwapDelay, [this, info] {
    leader_card_->GetObject().SetActive(false);
    leader_card_complete_->GetObject().SetActive(true);
    // Empty callbacks, because the timer below moves the batch on; a callback that also advanced
    // would pass over a card.
    leader_card_complete_->InitUI(info, true, true, false, {}, {});
    SoundManager::PlaySound(
        info.Stage == ELeaderStage::Normal   ? "Manager/Manager_UI/Manager_UI_Common_Unlock"
        : info.Stage == ELeaderStage::Better ? "Manager/Manager_UI/Manager_UI_Rare_Unlock"
                                             : "Manager/Manager_UI/Manager_UI_Elite_Unlock");
    TimeManager::Instance().RegisterDelayFuncEvent(this, kUnlockShownSeconds, [this] {
      particle_unlock_->SetActive(false);
      ShowNextLeaderCard();
    });
  });
}

void LeaderLotteryUI::OnSkip() {
  mIsSkip = true;
  // Any value but 1 makes ShowTheResult take the grid. Without it, a skip on the first card of ten
  // would show just that one card.
  mDisplayNum = 10;
  ShowTheResult();
}

// ---- The result ----

void LeaderLotteryUI::ShowTheResult() {
  skip_btn_->SetActive(false);
  step1_->SetActive(false);
  best_->SetActive(false);
  box_stage_->SetActive(false);
  step2_->SetActive(true);
  RefreshTop();
  leader_card_result_->GetObject().SetActive(false);
  leader_card_complete_result_->GetObject().SetActive(false);
  ShowTransitionVFX();
  const std::vector<LeaderLotteryResultInfo>& results = Lottery().GetLotteryResult();
  // One card shown means a single draw, and the button offers one more; otherwise the grid is
  // filled and the button offers ten.
  if (mDisplayNum == 1 && !results.empty()) {
    result_->SetActive(false);
    RefreshResultBtn(false);
    const LeaderLotteryResultInfo& entry = results.front();
    // The level is read as it stands now, not as it was before the draw, so a shopkeeper unlocked
    // by this very draw already gets the complete card.
    const LeaderInfo* held = LeaderManager::Instance().GetModel<LeaderModel>()->GetLeader(entry.Id);
    LeaderCardResult& cell =
        held && held->Level > 0 ? *leader_card_complete_result_ : *leader_card_result_;
    cell.GetObject().SetActive(true);
    cell.RefreshPanel(entry.Id, entry, false);
  } else {
    result_->SetActive(true);
    RefreshResult();
    RefreshResultBtn(true);
  }
  // Cleared last, since both branches above read the model's results.
  Lottery().ClearLotteryInfo();
}

void LeaderLotteryUI::RefreshResult() {
  result_content_->DestroyChildren();
  // A copy, so sorting for display leaves the model's own order alone.
  std::vector<LeaderLotteryResultInfo> entries = Lottery().GetLotteryResult();
  // Higher stages come first, and within a stage the entries with IsLevelUp. The stable sort keeps
  // the model's order for the rest, so equal entries don't change places.
  std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
    const ELeaderStage sa = StageOf(a.Id), sb = StageOf(b.Id);
    return sa != sb ? sa > sb : a.IsLevelUp && !b.IsLevelUp;
  });
  bool any_best = false;
  const LeaderModel& model = *LeaderManager::Instance().GetModel<LeaderModel>();
  for (const LeaderLotteryResultInfo& entry : entries) {
    const LeaderInfo* held = model.GetLeader(entry.Id);
    const bool unlocked = held && held->Level > 0;
    any_best = any_best || StageOf(entry.Id) == ELeaderStage::Best;
    // An entry stands for ChipNum cards, so one with ChipNum 3 fills three cells of the grid.
    for (int card = 0; card < entry.ChipNum; ++card) {
      const Ref<Object> cell =
          Clone(unlocked ? result_clone_unlock_ : result_clone_lock_, result_content_);
      cell->SetActive(true);
      cell->Get<LeaderCardResult>()->RefreshPanel(entry.Id, entry, true);
    }
  }
  SoundManager::PlaySound(any_best ? "Manager/Manager_UI/Manager_UI_Elite_Get"
                                   : "Manager/Manager_UI/Manager_UI_Rare_Get");
}

void LeaderLotteryUI::RefreshResultBtn(bool is_ten) {
  is_ten_ = is_ten;
  const LeaderLotterySystem& draws = Draws();
  // The first argument of IsResourceEnough is true for diamonds and false for tokens. Tokens are
  // preferred: if they cover the batch, only the token button shows. Otherwise the diamond button
  // takes its place, greyed out when diamonds are short too.
  const bool by_token = draws.IsResourceEnough(false, is_ten);
  btn_again_db_->SetActive(by_token);
  btn_again_->SetActive(!by_token);
  btn_again_->SetInteractable(draws.IsResourceEnough(true, is_ten));
  const std::string label = is_ten ? Concat(Tr("Leader_again"), "10") : Tr("Leader_again");
  btn_again_label_->SetContent(label);
  btn_again_db_label_->SetContent(label);
  need_zs_num_->SetContent(ToString(is_ten ? draws.CostNum10 : draws.CostNum));
  need_db_num_->SetContent(ToString(is_ten ? draws.CostDaibiNum10 : draws.CostDaibiNum));
}

void LeaderLotteryUI::RefreshTop() {
  diamond_num_->SetContent(ToString(GameDataManager::Diamond()));
  db_num_->SetContent(ToString(Draws().GetDBNum()));
}

// Reads balances and prices again but keeps the batch size, so a player who drew ten is still
// offered ten.
void LeaderLotteryUI::RefreshPanelOnReturn() {
  RefreshResultBtn(is_ten_);
  RefreshTop();
}

// ---- Again, and closing ----

void LeaderLotteryUI::OnAgainButtonClick(bool is_db, bool is_ten) {
  // Tested before anything else, so a second tap during the wait can't register a second payment.
  if (is_paying_) return;
  if (!Draws().IsResourceEnough(!is_db, is_ten)) {
    SoundManager::PlaySound("UI/UI_click_invalid");
    return;
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  is_paying_ = true;
  // The wait is the backdrop's, which stays for the next batch; the balance is tested again.
  const Ref<LeaderLotteryTransitionUI> backdrop = LeaderLotteryTransitionUI::Instance();
  Close();
  // The callback captures only the two flags and no this, because the panel has already been
  // closed when it runs.
  TimeManager::Instance().RegisterDelayFuncEvent(backdrop, kAgainDelay, [is_db, is_ten] {
    LeaderLotterySystem& draws = Draws();
    if (!draws.IsResourceEnough(!is_db, is_ten)) {
      SoundManager::PlaySound("UI/UI_click_invalid");
      // The draw panel is closed and no new one follows, so the backdrop has to be closed here or
      // it would stay up alone.
      if (!LeaderLotteryTransitionUI::InstanceIsNull()) {
        LeaderLotteryTransitionUI::Instance()->Close();
      }
      return;
    }
    // What UseResource returns, not the button tapped, decides the type that every card of the
    // batch is sent with.
    const bool by_diamond = draws.UseResource(!is_db, is_ten);
    const LeaderGetType type = by_diamond ? LeaderGetType::Dianmond : LeaderGetType::Leader_Token;
    for (int card = 0; card < (is_ten ? 10 : 1); ++card) {
      LeaderManager::Instance().SendCommand(GainLeaderCommond(type));
    }
    // Opened only after all the commands are sent, so the new panel starts with the whole batch
    // drawn.
    LeaderLotteryUI::OpenUI();
    if (!LeaderLotteryShopUI::InstanceIsNull()) LeaderLotteryShopUI::Instance()->RefreshTop();
  });
}

void LeaderLotteryUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // A batch closed before its end still leaves its cards added; only their showing is dropped.
  Lottery().ClearLotteryInfo();
  if (!LeaderLotteryTransitionUI::InstanceIsNull()) LeaderLotteryTransitionUI::Instance()->Close();
  Close();
  // The shop is refreshed only if it is already up; asking for Instance() without this test could
  // open it.
  if (!LeaderLotteryShopUI::InstanceIsNull()) {
    const Ref<LeaderLotteryShopUI> shop = LeaderLotteryShopUI::Instance();
    shop->InitUI();
    shop->ResetBoxGoods();
  }
}

}  // namespace doorstep
