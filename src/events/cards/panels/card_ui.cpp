/*
 * Shows one card with its fragments and rewards, and runs the claim of a finished one. RefreshUI
 * with an id chooses the card and marks its news as seen; RefreshUI without one draws the card
 * already chosen, so it needs card_ to be set. A claim first plays the assembling animation, and
 * only its completion calls Assembled, which asks the manager for the reward and draws the card
 * again.
 */
#include "events/cards/panels/card_ui.h"

#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "events/cards/panels/album_ui.h"
#include "events/cards/panels/card_reward_item.h"
#include "events/cards/panels/fragment_views.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "save/values/collection_cards.h"
#include "ui/feedback/common_tips_ui.h"

namespace doorstep {
namespace GDM = GameDataManager;
namespace {

constexpr float kFade = 0.7f;

CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }

// The album may not be open beneath this panel, and is then left alone.
void RefreshAlbumCell(int card_id) {
  if (CollectionCardAlbumUI::InstanceIsActive()) {
    CollectionCardAlbumUI::Instance()->RefreshCardUIRedPoint(card_id);
  }
}

}  // namespace

REGISTER_COMPONENT(CollectionCardUI);

void CollectionCardUI::OnCreate() {
  claim_->OnClick(this, &CollectionCardUI::OnGetRewardButtonClick);
  previous_->OnClick(this, &CollectionCardUI::OnPreviousCardButtonClick);
  next_->OnClick(this, &CollectionCardUI::OnNextCardButtonClick);
  close_->OnClick(this, &CollectionCardUI::OnCloseUIButtonClick);
  reward_model_->SetActive(false);
}

void CollectionCardUI::RefreshUI(int cardIndex) {
  CollectionCardSystemManager& cards = Cards();
  // Goes round again only when the id has no card, moving to the previous one if there is one and
  // else to the next. If 12 cannot be found and 11 comes before it, 11 is shown; with no neighbour
  // on either side it gives up and draws nothing.
  for (;;) {
    cards.CheckNewFragent(cardIndex);
    RefreshAlbumCell(cardIndex);
    assemble_->GetObject().SetActive(false);
    card_ = cards.GetCardDataByIndex(cardIndex);
    iPreviousCardIndex = cards.GetPreviousCollectionCardIndex(cardIndex);
    iNextCardIndex = cards.GetNextCollectionCardIndex(cardIndex);
    if (card_) break;
    LogError("卡片解析出错");
    if (Vals::Instance().debug_mod) ShowTip("卡片解析出错", 650);
    if (!bHavePrevious() && !bHaveNext()) {
      LogError("配置表出问题了 找策划去看看吧 没图了");
      if (Vals::Instance().debug_mod) ShowTip("配置表出问题了  找策划去看看吧 没图了", 650);
      return;
    }
    cardIndex = bHavePrevious() ? iPreviousCardIndex : iNextCardIndex;
  }
  RefreshUI();
  // Drops any completion listener still held from an earlier claim, so that it cannot claim for
  // the card now shown.
  for (const auto& remove : std::exchange(EventList, {})) remove();
}

void CollectionCardUI::RefreshUI() {
  CollectionCardSystemManager& cards = Cards();
  name_->SetContent(card_->strImageName());
  bGotReward = cards.bReceivedReward(card_->iImageIndex);
  previous_->GetObject().SetActive(bHavePrevious());
  next_->GetObject().SetActive(bHaveNext());
  const int owned = static_cast<int>(cards.GotFragmentArr(card_->iImageIndex).size());
  count_->SetContent(Format("{0}/{1}", owned, GDM::FragmentsPreCard));
  const bool claimable = owned == GDM::FragmentsPreCard && !bGotReward;
  pattern_->SetActive(!bGotReward);
  fragments_->SetActive(!bGotReward);
  seams_->SetActive(!bGotReward);
  // A claim fades the seams to nothing, so they must be made visible again for the next card.
  for (const Ref<Image>& seam : seams_->GetAllInChildren<Image>(true)) seam->SetAlpha(1);
  whole_->GetObject().SetActive(bGotReward);
  line_->SetColor(Color::Rgb(bGotReward ? 0xD1CFCB : 0xD1972D));
  claim_->GetObject().SetActive(claimable);
  hint_->SetActive(!claimable);
  whole_->SetSprite(card_->strImagePath);
  // Stops at the shorter of the two lists, so neither is read past its end.
  for (size_t i = 0; i < fragment_cells_.size() && i < card_->Fragments.size(); ++i) {
    fragment_cells_[i]->InitUI(card_->Fragments[i]);
  }
  for (const auto& cell : std::exchange(reward_cells_, {})) {
    if (cell) cell->GetObject().Destroy();
  }
  for (const CollectionCardRewardInfo& reward : card_->ListRewardInfo) {
    const Ref<Object> made = Clone(*reward_model_, rewards_);
    made->SetActive(true);
    const Ref<CollectionCardUI_RewardItem> cell = made->Get<CollectionCardUI_RewardItem>();
    cell->SetReward(static_cast<int>(reward._type), reward._value, bGotReward);
    reward_cells_.push_back(cell);
  }
}

void CollectionCardUI::SetButtonsInteractable(bool interactable) {
  for (Button* button : {&*close_, &*claim_, &*next_, &*previous_}) {
    button->SetInteractable(interactable);
  }
}

void CollectionCardUI::OnGetRewardButtonClick() {
  // The buttons stay off until Assembled: card_ must still be the claimed card when the animation
  // ends, and a second press must not start another claim.
  SetButtonsInteractable(false);
  SoundManager::PlaySound("UI/UI_click_normal");
  SoundManager::PlaySound("Event/event_jigsaw_chime");
  assemble_->GetObject().SetActive(true);
  assemble_->Play("hecheng");
  // Other animations may complete on the same figure, so the name is checked before anything is
  // claimed.
  const ListenerId id = assemble_->on_complete.Add(this, [this](const std::string& name) {
    if (name == "hecheng") Assembled();
  });
  // The remover keeps its own reference to the figure and does nothing if that has gone by the
  // time it runs.
  EventList.push_back([rig = Ref<SkeletonGraphic>(&*assemble_), id] {
    if (rig) rig->on_complete.Remove(id);
  });
  for (const Ref<Image>& seam : seams_->GetAllInChildren<Image>(true)) {
    Tweens::Fade(seam, 0, kFade);
  }
}

// The claim asks again whether the card is whole and untaken, so a stale panel pays nothing.
void CollectionCardUI::Assembled() {
  // The listener goes before the claim, so playing the animation again cannot call this twice. The
  // drawing comes last because it reads whether the reward was taken.
  for (const auto& remove : std::exchange(EventList, {})) remove();
  Cards().ClaimCard(card_->iImageIndex);
  RefreshAlbumCell(card_->iImageIndex);
  SetButtonsInteractable(true);
  RefreshUI();
}

void CollectionCardUI::OnPreviousCardButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  GotoPreviousCard();
}

void CollectionCardUI::OnNextCardButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  GotoNextCard();
}

void CollectionCardUI::OnCloseUIButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
