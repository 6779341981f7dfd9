/*
 * Draws the season's album from what the manager holds. InitUI builds a cell for each card and
 * then calls RefreshUI, which reads the progress again, rebuilds the reward cells, chooses between
 * progress bar and claim button, and refreshes the cards. The single-card panel calls back through
 * RefreshCardUIRedPoint when a card was looked at or claimed. A routine rewrites the time left,
 * and the looping music that InitUI starts runs until OnCloseButtonClick stops it.
 */
#include "events/cards/panels/album_ui.h"

#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "events/cards/card_rules.h"
#include "events/cards/panels/card_reward_item.h"
#include "events/cards/panels/card_ui.h"
#include "events/cards/panels/exchange_ui.h"
#include "events/cards/panels/help_ui.h"
#include "events/cards/panels/shop_ui.h"
#include "platform/base/format.h"
#include "save/values/collection_cards.h"
#include "ui/base/tr.h"
#include "ui/buttons/hold_button.h"
#include "ui/dialogs/bubble_tip_ui.h"

namespace doorstep {
namespace GDM = GameDataManager;
namespace {

constexpr char kMusic[] = "Event/event_jigsaw_bgm";
const Color kComplete = Color::Rgb(0x00C78E);
const Color kTipColor = Color::Rgb(0x52CCC2);

CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(CollectionCardAlbumUI_Card);
REGISTER_COMPONENT(CollectionCardAlbumUI);

// A card of the album

void CollectionCardAlbumUI_Card::OnCreate() {
  button_->OnClick(this, &CollectionCardAlbumUI_Card::OnButtonClick);
}

void CollectionCardAlbumUI_Card::InitUI(int cardIndex) {
  const CollectionCard* card = Cards().GetCardDataByIndex(cardIndex);
  // An id the season does not know removes the cell's own object, so whoever keeps a reference to
  // the cell has to test it before use.
  if (!card) return GetObject().Destroy();
  card_id_ = cardIndex;
  picture_->SetSprite(card->strImagePath);
  RefreshUI();
}

void CollectionCardAlbumUI_Card::RefreshUI() {
  CollectionCardSystemManager& cards = Cards();
  GotFragmentNum = static_cast<int>(cards.GotFragmentArr(card_id_).size());
  const bool whole = GotFragmentNum >= GDM::FragmentsPreCard;
  // The reward is asked about only for a whole card. With nine fragments to a card, 0 owned gives
  // NoneCard, 4 gives SomeCard, and 9 gives AllCard until the reward is taken, then GotReward.
  status_ = !whole ? (GotFragmentNum == 0 ? CollectionStatus::NoneCard : CollectionStatus::SomeCard)
                   : (cards.bReceivedReward(card_id_) ? CollectionStatus::GotReward
                                                      : CollectionStatus::AllCard);
  const bool some = status_ == CollectionStatus::SomeCard;
  const bool all = status_ == CollectionStatus::AllCard;
  progress_->SetActive(some || all);
  picture_->SetGrey(!whole);
  received_->SetActive(status_ == CollectionStatus::GotReward);
  flash_->SetActive(all);
  // A card with nothing owned, or with its reward taken, shows no dot whatever the manager says
  // about new fragments.
  red_dot_->SetActive((some || all) && cards.bCheckNewFragment(card_id_));
  frame_->SetColor(all ? kComplete : Color::Rgb(0xFFFFFF));
  bar_->SetColor(all ? kComplete : Color::Rgb(0xF2A65A));
  bar_->SetFillAmount(static_cast<float>(GotFragmentNum) / GDM::FragmentsPreCard);
  progress_text_->SetContent(all ? Tr("CollectionCardAlbumUICard_Composite")
                                 : Format("{0}/{1}", GotFragmentNum, GDM::FragmentsPreCard));
}

void CollectionCardAlbumUI_Card::OnButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  CollectionCardUI::Instance()->InitUI(card_id_);
}

// The album

void CollectionCardAlbumUI::OnCreate() {
  claim_->OnClick(this, &CollectionCardAlbumUI::OnGetRewardButtonClick);
  help_->OnClick(this, &CollectionCardAlbumUI::OnHelpUIButtonClick);
  exchange_->OnClick(this, &CollectionCardAlbumUI::OnExchangeShopUIButtonClick);
  shop_->OnClick(this, &CollectionCardAlbumUI::OnShopUIButtonClick);
  reward_model_->SetActive(false);
  card_model_->SetActive(false);
  const Ref<HoldButton> tip = tip_->Get<HoldButton>();
  tip->on_begin_hold = Bind(this, [this] {
    BubbleTipUI::Instance()->Init(tip_->Position(), Tr("CollectionCardAlbumUI_BubbleTip"),
                                  BubbleTipUIArrowPos::middle, kTipColor);
  });
  // A cancelled hold and a hold that ends as a click both take the bubble down; it may be gone
  // already, hence the test.
  tip->on_cancel_hold = tip->on_hold_click = [] {
    if (!BubbleTipUI::InstanceIsNull()) BubbleTipUI::Instance()->Destroy();
  };
}

void CollectionCardAlbumUI::InitUI(int /*activityID*/) {
  CollectionCardSystemManager& cards = Cards();
  cards.RefreshAdsWatchLimitData();  // So that the shop's dot counts today's videos.
  iCurrentActivityID = cards.GetCurrentActivityID();
  AllFragmentNum = cards.GetActivityAllFragmentCount();
  // RefreshUI only moves the status on from Progress and does not set it back, so an album opened
  // again has to start from here.
  activityStatus = UIStatus::Progress;

  // The list is emptied before its cells are destroyed, so opening the album again does not leave
  // a second set of cards.
  for (const auto& cell : std::exchange(CardList, {})) {
    if (cell) cell->GetObject().Destroy();
  }
  for (const CollectionCard& card : cards.GetCardList()) {
    const Ref<Object> made = Clone(*card_model_, cards_);
    made->SetActive(true);
    const Ref<CollectionCardAlbumUI_Card> cell = made->Get<CollectionCardAlbumUI_Card>();
    cell->InitUI(card.iImageIndex);
    CardList.push_back(cell);
  }
  RefreshUI();

  if (GDM::CollectionCardNewActivity() == 1) {
    // Cleared before the help opens, so the pages come up by themselves once for a new season and
    // not at each opening.
    GDM::CollectionCardNewActivity.Set(0);
    CollectionCardHelpUI::Instance()->InitUI();
  }
  ShowTimeLeft();
  // A routine already held goes on serving the panel; a second one would only write the same text
  // twice.
  if (!countdown_) countdown_ = StartRoutine(CountDown());
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayLoopSounds(kMusic);
}

void CollectionCardAlbumUI::RefreshUI() {
  CollectionCardSystemManager& cards = Cards();
  GotFragmentNum = cards.GetAllOwnFragmentCount();
  bGotTotalReward = cards.bGotTotalReward();

  for (const auto& cell : std::exchange(reward_cells_, {})) {
    if (cell) cell->GetObject().Destroy();
  }
  for (const CollectionCardRewardInfo& reward : cards.GetTotalRewardInfo()) {
    const Ref<Object> made = Clone(*reward_model_, rewards_);
    made->SetActive(true);
    const Ref<CollectionCardUI_RewardItem> cell = made->Get<CollectionCardUI_RewardItem>();
    cell->SetReward(static_cast<int>(reward._type), reward._value, bGotTotalReward);
    reward_cells_.push_back(cell);
  }

  // The dot lights when at least one star still has a fragment missing and the points cover that
  // star's price. With 60 points, a price of 50 and 17 of 18 fragments owned it lights; with all
  // 18 owned that star adds nothing, however many points there are. A star for which the manager
  // returns null is passed over.
  bool can_exchange = false;
  for (int star = 1; star <= kPackStars; ++star) {
    const auto* all = cards.GetAllFragmentsByStar(star);
    const bool missing = all && cards.GetAllGotFragmentByStar(star).size() < all->size();
    can_exchange |=
        missing && cards.GetCurrentCollectionPoint() >= cards.GetExChangeNeedPoint(star);
  }
  exchange_dot_->SetActive(can_exchange);
  RefreshAdsUIRedPoint();

  // Taken is tested first: the count still equals the total after the claim, and would bring the
  // claim button back.
  if (bGotTotalReward) {
    activityStatus = UIStatus::GotTotalReward;
  } else if (GotFragmentNum == AllFragmentNum) {
    activityStatus = UIStatus::AllFragment;
  }
  for (const auto& cell : CardList) {
    if (cell) cell->RefreshUI();
  }
  progress_->SetActive(activityStatus == UIStatus::Progress);
  claim_->GetObject().SetActive(activityStatus == UIStatus::AllFragment);
  bar_->SetFillAmount(AllFragmentNum ? static_cast<float>(GotFragmentNum) / AllFragmentNum : 0);
  progress_text_->SetContent(Format("{0}/{1}", GotFragmentNum, AllFragmentNum));
}

void CollectionCardAlbumUI::RefreshCardUIRedPoint(int cardIndex) {
  for (const auto& cell : CardList) {
    if (cell && cell->CardId() == cardIndex) cell->RefreshUI();
  }
}

void CollectionCardAlbumUI::RefreshAdsUIRedPoint() {
  // Lit until the first video of the day is counted; the HUD entrance's dot uses the same test.
  shop_dot_->SetActive(Cards().GetAdsWatchedCount() <= 0);
}

void CollectionCardAlbumUI::ShowTimeLeft() {
  time_->SetContent(Engine_Helper::GetRemainTimeString(Cards().GetActivityEndTime()));
}

Routine CollectionCardAlbumUI::CountDown() {
  for (;;) {
    ShowTimeLeft();
    // Sleeps in real time until the shown text is next due to change, instead of rewriting it each
    // frame.
    co_await RealSeconds(static_cast<float>(SecondsUntilNextRewrite(Cards().ActivityRemainTime())));
  }
}

void CollectionCardAlbumUI::OnGetRewardButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  // The refresh reads the taken flag again, so a claim that went through hides the button and
  // marks the rewards as got.
  Cards().ClaimAlbum();
  RefreshUI();
}

void CollectionCardAlbumUI::OnExchangeShopUIButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  CollectionCardFragmentExchangeUI::Instance()->InitUI(iCurrentActivityID);
}

void CollectionCardAlbumUI::OnShopUIButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  CollectionCardShopUI_GN::Instance()->InitUI(Cards().GetGNShopConfig());
}

void CollectionCardAlbumUI::OnHelpUIButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  CollectionCardHelpUI::Instance()->InitUI();
}

void CollectionCardAlbumUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->StopLoopSound(kMusic);
  Close();
}

}  // namespace doorstep
