/*
 * Runs the card event's pack shop: boards that sell packs for diamonds, and a button that gives a
 * one-star pack free or for a video. InitUI builds a board for each offer; RefreshUI then works
 * out the button's state from the card system's counters and has the boards reread theirs. The
 * counts and the diamonds belong to the card system and the wallet, and the panels hold copies for
 * display, so a change to them needs a RefreshUI after it. Clicks act on the stored state, but a
 * grant checks the counters again before it pays.
 */
#include "events/cards/panels/shop_ui.h"

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/wallet/wallet.h"
#include "economy/ads/ads_skip_ui.h"
#include "economy/ads/orv_ads_manager.h"
#include "economy/shop/panels/shop_ui.h"
#include "events/cards/card_rules.h"
#include "events/cards/panels/album_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "ui/base/tr.h"
#include "ui/buttons/hold_button.h"
#include "ui/dialogs/bubble_tip_ui.h"

namespace doorstep {
namespace {

constexpr auto kPlacement = AdsPlacementIdType::CollectionCard;
const Color kTipColor = Color::Rgb(0x52CCC2);
const Color kBoardColors[] = {Color::Rgb(0x86CB62), Color::Rgb(0x62AEE8), Color::Rgb(0xB98AE6),
                              Color::Rgb(0xF2A13B), Color::Rgb(0xEF6F61)};

CollectionCardSystemManager& Cards() { return CollectionCardSystemManager::Instance(); }

void RefreshAlbum() {
  if (CollectionCardAlbumUI::InstanceIsActive()) CollectionCardAlbumUI::Instance()->RefreshUI();
}

// The key is copied into a string because the callback outlives the view passed in. The holder is
// kept as a Ref and tested before use, so a hold on an object already gone shows no bubble.
void HoldForTip(Object& holder, std::string_view key, BubbleTipUIArrowPos arrow) {
  const Ref<HoldButton> tip = holder.Get<HoldButton>();
  const Ref<Object> at(&holder);
  const std::string text(key);
  tip->on_begin_hold = [at, text, arrow] {
    if (at) BubbleTipUI::Instance()->Init(at->Position(), Tr(text), arrow, kTipColor);
  };
  tip->on_cancel_hold = tip->on_hold_click = [] {
    if (!BubbleTipUI::InstanceIsNull()) BubbleTipUI::Instance()->Destroy();
  };
}

int Diamonds() { return Wallet::Instance().GetDiamond(); }

}  // namespace

REGISTER_COMPONENT(CollectionCardShopUI_ItemBoard_GN);
REGISTER_COMPONENT(CollectionCardShopUI_GN);

// A board

void CollectionCardShopUI_ItemBoard_GN::OnCreate() {
  GameObj_BuyButton->Get<Button>()->OnClick(
      this, &CollectionCardShopUI_ItemBoard_GN::OnPurchaceButtonClick);
  HoldForTip(*Button_Tip, "CollectionCardShopUI_PackTip", BubbleTipUIArrowPos::middle);
}

void CollectionCardShopUI_ItemBoard_GN::InitUI(const CollectionCardShopOffer& row) {
  Config = row;
  // The clamp keeps the colour index and the sprite name in range: a StarIndex of 0 is drawn as
  // star 1, with colour 0. kBoardColors needs a colour for each star up to kPackStars.
  const int star = std::clamp(row.StarIndex, 1, kPackStars);
  Image_BannerBG->SetColor(kBoardColors[star - 1]);
  Image_PackageIcon->SetSprite(Concat("UI/Cards/Pack", star));
  ConfigLimitCount = row.Limit;
  DiamondNeedCount = row.DiamondCount;
  PackageCount = row.PackageCount;
  Text_PackageCount->SetContent(Concat("x", PackageCount));
  name_->SetContent(Tr("CollectionCardShopUI_Pack", star));
  Text_DiamondCount->SetContent(ToString(DiamondNeedCount, "N0"));
  RefreshUI();
}

void CollectionCardShopUI_ItemBoard_GN::RefreshUI() {
  BoughtCount = Cards().GetGNShopLimit(Config.StarIndex);
  Text_LimitCount->SetContent(Tr("Common_DailyGetLimit", BoughtCount, ConfigLimitCount));
  // The two tests stay apart so that the label can name the cause. With a limit of 3, 2 bought, a
  // price of 100 and 80 diamonds, left is true and can_buy false, so the label tells of too few
  // diamonds; with 3 bought it tells of the limit.
  const bool left = BoughtCount < ConfigLimitCount;
  const bool can_buy = left && Diamonds() >= DiamondNeedCount;
  GameObj_BuyButton->SetActive(can_buy);
  GameObj_CompleteButton->SetActive(!can_buy);
  // The same button says which: the day's limit, or too few diamonds.
  complete_label_->SetContent(
      Tr(left ? "CollectionCardShopUI_TooFewDiamonds" : "CollectionCardShopUI_Complete"));
}

// The diamonds, the packs and the day's count go in one frame, and so in one commit.
void CollectionCardShopUI_ItemBoard_GN::OnPurchaceButtonClick() {
  SoundManager::PlaySound(soundname);
  CollectionCardSystemManager& cards = Cards();
  // Tested again on the click, since the season, the count or the diamonds may have changed after
  // the board was last drawn. A refusal spends nothing and redraws the board with the current
  // values.
  if (!cards.bInActivity() || cards.GetGNShopLimit(Config.StarIndex) >= ConfigLimitCount ||
      Diamonds() < DiamondNeedCount) {
    return RefreshUI();
  }
  if (const Ref<GameManager> game = GameManager::Instance()) {
    game->RefreshDiamond(-DiamondNeedCount, "CollectionCardReward_Get");
  } else {
    Wallet::Instance().RefreshDiamond(-DiamondNeedCount, "CollectionCardReward_Get");
  }
  cards.OpenMultiPackage(Config.StarIndex, PackageCount, "", true);
  // Counted before the refreshes, which reread the count. The shop's refresh is needed besides the
  // board's own: the diamonds have fallen, and other boards may no longer be affordable.
  cards.ShopAdd(Config.StarIndex);
  RefreshUI();
  if (CollectionCardShopUI_GN::InstanceIsActive()) CollectionCardShopUI_GN::Instance()->RefreshUI();
  RefreshAlbum();
}

// The shop

void CollectionCardShopUI_GN::OnCreate() {
  Btn_AdsWatch->OnClick(this, &CollectionCardShopUI_GN::OnAdsButtonClick);
  diamond_button_->OnClick(this, &CollectionCardShopUI_GN::OnDiamondButtonClick);
  board_model_->SetActive(false);
}

void CollectionCardShopUI_GN::InitUI(const std::vector<CollectionCardShopOffer>& rows) {
  HoldForTip(*Btn_AdsTipButton, "CollectionCardShopUI_PackTip", BubbleTipUIArrowPos::left);
  Cards().RefreshAdsWatchLimitData();
  // InitUI may run again on an open shop: the old boards have to go first, or the offers would be
  // listed twice.
  for (const auto& board : std::exchange(BoardList, {})) {
    if (board) board->GetObject().Destroy();
  }
  for (const CollectionCardShopOffer& row : rows) {
    const Ref<Object> made = Clone(*board_model_, Trans_Parent);
    made->SetActive(true);
    const auto board = made->Get<CollectionCardShopUI_ItemBoard_GN>();
    board->InitUI(row);
    BoardList.push_back(board);
  }
  Text_AdsItemText->SetContent(Concat(Tr("CollectionCardShopUI_OneStarItem"), " x1"));
  iAdsLimit = Cards().GetCurrentCollectionActivity().WatchAdsLimit;
  Text_Time->SetContent(Engine_Helper::GetRemainTimeString(Cards().GetActivityEndTime()));
  if (!activity_countdown_) activity_countdown_ = StartRoutine(ActivityCountDown());
  RefreshUI();
}

void CollectionCardShopUI_GN::RefreshUI() {
  CollectionCardSystemManager& cards = Cards();
  const CollectionActivity& season = cards.GetCurrentCollectionActivity();
  // Copied before the state is set, because SetAdsButtonState writes this count into the limit
  // text.
  iCurrentWatchCount = season.LastWatchAdsCount;
  GameObj_RedPoint->SetActive(false);
  // The order of the tests decides. With a limit of 5, a count of 0 and today's free pack untaken
  // give FreeToGet, video or not; a count of 5 gives Wait even with a video ready; a count of 2
  // gives AdsToGet or NoAds, by whether a video is loaded.
  if (iCurrentWatchCount <= 0 && season.LastAdsFreeGetTime < cards.TodayStamp()) {
    SetAdsButtonState(AdsButtonState::FreeToGet);
    GameObj_RedPoint->SetActive(true);
  } else if (iCurrentWatchCount >= iAdsLimit) {
    SetAdsButtonState(AdsButtonState::Wait);
  } else if (OrvADSManager::IsRewardAdsLoaded(kPlacement)) {
    SetAdsButtonState(AdsButtonState::AdsToGet);
  } else {
    SetAdsButtonState(AdsButtonState::NoAds);
  }
  if (CollectionCardAlbumUI::InstanceIsActive()) {
    CollectionCardAlbumUI::Instance()->RefreshAdsUIRedPoint();
  }
  Text_Diamond->SetContent(ToString(Diamonds(), "N0"));
  for (const auto& board : BoardList) {
    if (board) board->RefreshUI();
  }
}

void CollectionCardShopUI_GN::SetAdsButtonState(AdsButtonState state) {
  // Stored first because DailyCountDown, started below, loops only while the state is Wait.
  ButtonState = state;
  const std::string limit = Tr("Common_DailyGetLimit", iCurrentWatchCount, iAdsLimit);
  const char* icon = "UI/Icons/Video";
  switch (state) {
    case AdsButtonState::FreeToGet:
    case AdsButtonState::RemoveAds:
      Text_AdsLimit->SetContent(limit);
      Text_AdsText->SetContent(Tr("DiamondUI_Free"));
      icon = "UI/Icons/Gift";
      break;
    case AdsButtonState::AdsToGet:
      Text_AdsLimit->SetContent(limit);
      Text_AdsText->SetContent(Tr("DiamondUI_Get"));
      break;
    case AdsButtonState::NoAds:
      Text_AdsLimit->SetContent(limit);
      Text_AdsText->SetContent(Tr("Common_NoAds"));
      icon = "UI/Icons/Hourglass";
      break;
    case AdsButtonState::Wait:
    case AdsButtonState::Max:
      Text_AdsLimit->SetContent(Tr("Shop_DailyDiamond_Wait"));
      // Counts to the next midnight of the server's date: at 22:00 two hours are left.
      Text_AdsText->SetContent(Engine_Helper::GetRemainTimeString_ShowDetailed(
          TimeManager::Instance().GetServerDateTime().Date().AddDays(1)));
      icon = "UI/Icons/Hourglass";
      if (!daily_countdown_) daily_countdown_ = StartRoutine(DailyCountDown());
      break;
  }
  Text_AdsText->SetColor(Color::Rgb(state == AdsButtonState::RemoveAds ? 0xAC23B8 : 0x1E99AB));
  Image_AdsIcon->SetSprite(icon);
  Btn_AdsWatch->SetInteractable(state == AdsButtonState::FreeToGet ||
                                state == AdsButtonState::AdsToGet ||
                                state == AdsButtonState::RemoveAds);
}

// Polls in NoAds alone: a loaded video turns the button to AdsToGet, and otherwise a load is
// started unless one is under way.
void CollectionCardShopUI_GN::OnUpdate() {
  if (ButtonState != AdsButtonState::NoAds) return;
  if (OrvADSManager::IsRewardAdsLoaded(kPlacement))
    return SetAdsButtonState(AdsButtonState::AdsToGet);
  if (!OrvADSManager::IsRewardAdsLoading(kPlacement)) OrvADSManager::LoadRewardAds(kPlacement);
}

void CollectionCardShopUI_GN::RefreshAdsData() {
  // DailyCountDown asks this each second, and a false result leaves the panel as it is. On true
  // RefreshUI chooses the state anew, which lets an open shop leave Wait without a click.
  if (Cards().RefreshAdsWatchLimitData()) {
    daily_countdown_.Stop();
    RefreshUI();
  }
}

Routine CollectionCardShopUI_GN::DailyCountDown() {
  while (ButtonState == AdsButtonState::Wait) {
    co_await RealSeconds(1);
    Text_AdsText->SetContent(Engine_Helper::GetRemainTimeString_ShowDetailed(
        TimeManager::Instance().GetServerDateTime().Date().AddDays(1)));
    RefreshAdsData();
  }
}

Routine CollectionCardShopUI_GN::ActivityCountDown() {
  for (;;) {
    Text_Time->SetContent(Engine_Helper::GetRemainTimeString(Cards().GetActivityEndTime()));
    co_await RealSeconds(static_cast<float>(SecondsUntilNextRewrite(Cards().ActivityRemainTime())));
  }
}

void CollectionCardShopUI_GN::OnAdsButtonClick() {
  SoundManager::PlaySound("Event/event_jigsaw_open_01");
  switch (ButtonState) {
    case AdsButtonState::FreeToGet:
      return AdsOver(true);
    case AdsButtonState::AdsToGet:
      if (Wallet::Instance().GetAdsSkipTickets() <= 0) return ShowAds();
      // With a ticket in hand the dialog gets both ways on: the first callback grants the pack
      // without a video, the second plays one. The last argument answers whether the offer still
      // stands, and is false once the shop is gone.
      AdsSkipUI::Instance()->Init(Bind(this, [this] { AdsOver(false); }),
                                  Bind(this, [this] { ShowAds(); }), "CollectionCard_Consume",
                                  [shop = Ref<CollectionCardShopUI_GN>(this)] {
                                    return shop && shop->State() == AdsButtonState::AdsToGet;
                                  });
      return;
    default:
      return;
  }
}

void CollectionCardShopUI_GN::ShowAds() {
  OrvADSManager::OnAdsBtnClick(kPlacement);
  // The video may be gone since the button was drawn. In NoAds the button is disabled and OnUpdate
  // takes over the loading.
  if (!OrvADSManager::IsRewardAdsLoaded(kPlacement)) {
    LogInfo("广告未加载");
    return SetAdsButtonState(AdsButtonState::NoAds);
  }
  // Bound to the panel: a video that ends after the shop closed grants nothing.
  OrvADSManager::ShowRewardAds(kPlacement, Bind(this, [this] { AdsOver(false); }));
}

// Granted and counted only while the shop shows, the season runs and the day has packs left; the
// free pack only while today's is untaken. A second tap, the back key or a late video finds the
// button moved on and pays nothing.
void CollectionCardShopUI_GN::AdsOver(bool free) {
  CollectionCardSystemManager& cards = Cards();
  const CollectionActivity& season = cards.GetCurrentCollectionActivity();
  // Worked out afresh by the same rule as in RefreshUI, so the two must change together.
  const bool free_left =
      season.LastWatchAdsCount <= 0 && season.LastAdsFreeGetTime < cards.TodayStamp();
  const AdsButtonState offered = free ? AdsButtonState::FreeToGet : AdsButtonState::AdsToGet;
  if (GetObject().Doomed() || ButtonState != offered || !cards.bInActivity() ||
      season.LastWatchAdsCount >= season.WatchAdsLimit || (free && !free_left)) {
    return RefreshUI();
  }
  cards.OpenMultiPackage(1, 1, "daily_free", true);
  // WatchedAds runs for the free pack as well, so that one counts towards the day's limit too.
  // Both calls come before RefreshUI, which reads what they change.
  cards.WatchedAds();
  if (free) cards.SetFreeGetData();
  RefreshUI();
  RefreshAlbum();
}

void CollectionCardShopUI_GN::OnDiamondButtonClick() {
  ShopUI::Instance()->InitUI();
  if (CollectionCardAlbumUI::InstanceIsActive())
    CollectionCardAlbumUI::Instance()->OnCloseButtonClick();
  OnCloseButtonClick();
}

void CollectionCardShopUI_GN::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
