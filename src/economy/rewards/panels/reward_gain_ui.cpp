/*
 * Lists rewards in cloned cells and pays them into the player's balances, with one flag, no_get_,
 * deciding whether the current list may still be paid. Open settles the previous list, clears the
 * flag and fills the cells. Closing, pausing, SetConfig and a further Open lead to Get, which
 * takes the flag before it pays, so a later call does nothing. Callbacks belong after Open, which
 * drops on_get_ and uses up call_back_.
 */
#include "economy/rewards/panels/reward_gain_ui.h"

#include "core/framework/hud_answers.h"
#include "core/session/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/wallet.h"
#include "decoration/backpack/backpack_local_data.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "economy/rewards/reward_look.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/board/chess_data_server.h"
#include "events/cards/card_system.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "platform/canvas/canvas.h"
#include "save/values/decoration.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {
namespace {

// Diamonds for one pack, indexed by stars minus one: a one-star pack is worth 10, a five-star pack
// 100.
constexpr int kDiamondsForPack[] = {10, 20, 35, 60, 100};  // By stars.
constexpr int kHudOrder = 10;                              // Of two equals the newer is in front.

}  // namespace

REGISTER_COMPONENT(RewardGainUI);

void SortRewardPanel(AFloatCanvas& panel, int order) {
  panel.Get<Canvas>()->SetSortingOrder(FloatCanvasEvent::IsOnlyShowingCanvas(&panel) ? kHudOrder
                                                                                     : order);
}

// Relies on the five pack kinds being consecutive in the enum; the index and star arithmetic below
// does too.
bool RewardGainUI::IsCollectionPack(RewardType type) {
  return type >= RewardType::CollectionPack1 && type <= RewardType::CollectionPack5;
}

RewardInfo RewardGainUI::CheckCollectionPackData(const RewardInfo& reward) {
  if (!IsCollectionPack(reward.reward_type)) return reward;
  if (CollectionCardSystemManager::Instance().bInActivity()) return reward;
  const int size =
      static_cast<int>(reward.reward_type) - static_cast<int>(RewardType::CollectionPack1);
  // Two packs of kind CollectionPack3 give index 2, so 2 * 35 = 70 diamonds. extra_param is not
  // carried over.
  return {RewardType::Diamond, reward.value * kDiamondsForPack[size]};
}

RewardGainUI& RewardGainUI::Open(std::vector<RewardInfo> rewards, std::string_view reason) {
  if (GetObject().Doomed()) {
    // Asked for in the frame of its close, as by its own callback: the list needs a fresh panel.
    return Instantiate<RewardGainUI>(kPath.path)->Open(std::move(rewards), reason);
  }
  // The previous list must be paid before rewards_ and reason_ are overwritten, or it would be
  // lost or booked under the new reason.
  GetAtOnce();
  // If the old list was never to be granted, its callback is still here and must not run for the
  // new one.
  on_get_ = nullptr;
  Call(std::exchange(call_back_, nullptr));
  for (const Ref<BonusEntity>& cell : std::exchange(cells_, {})) {
    cell->SetActive(false);
    cell->DestroyObject();
  }
  open_ = true;
  // On a new panel the GetAtOnce above finds an empty list but still sets no_get_, so without this
  // reset the new list would never be paid.
  no_effect_ = no_get_ = false;
  rewards_ = std::move(rewards);
  reason_ = reason;

  SortRewardPanel(*this, 200);
  SoundManager::PlaySound("Anniversary/UI_Get_Rewards");
  SetTitle(Tr("FacePuzzleUI_RewardTitle"), Tr("FacePuzzleUI_RewardIntrodution"));
  bool converted = false;
  for (RewardInfo& reward : rewards_) {
    // The converted reward replaces the original in the list, so the cell, the flight to the HUD
    // and the grant agree. The original is kept just long enough to tell whether the explanation
    // is needed.
    const RewardInfo given = std::exchange(reward, CheckCollectionPackData(reward));
    converted |= given != reward;
    const Ref<BonusEntity> cell = Clone(*item_, item_->Parent())->Get<BonusEntity>();
    cell->SetActive(true);
    cell->Set(reward.reward_type, reward.value, reward.extra_param);
    // One cell per reward, in the same order: OnCloseButtonClick pairs rewards_[i] with cells_[i].
    cells_.push_back(cell);
  }
  collection_pack_explain_->SetActive(converted);
  return *this;
}

RewardGainUI& RewardGainUI::SetTitle(std::string_view title, std::string_view introduction) {
  title_->SetContent(title);
  introduction_->SetContent(introduction);
  return *this;
}

RewardGainUI& RewardGainUI::SetOnClick(Action callback) {
  call_back_ = std::move(callback);
  return *this;
}

// Set this before SetConfig with no_wait, since that call grants at once and a callback that comes
// later misses the grant.
RewardGainUI& RewardGainUI::SetOnGet(Action callback) {
  on_get_ = std::move(callback);
  return *this;
}

RewardGainUI& RewardGainUI::SetConfig(bool no_wait, bool no_effect, bool no_get) {
  no_effect_ = no_effect;
  // This has to precede the no_wait test, so that SetConfig(true, false, true) grants nothing.
  no_get_ |= no_get;  // What has been granted stays so.
  if (no_wait) GetAtOnce();
  return *this;
}

void RewardGainUI::OnCloseButtonClick() {
  // A second tap or back key finds open_ false and does nothing.
  if (!std::exchange(open_, false)) return;
  no_effect_ ? GetAtOnce() : Get();
  if (!no_effect_) {
    for (size_t i = 0; i < rewards_.size(); ++i) {
      // The start positions are read while the cells still stand, before the base class closes the
      // panel. Rewards granted earlier through no_wait fly as well.
      FlyRewardToHud(rewards_[i].reward_type, cells_[i]->Position());
    }
  }
  AFloatCanvas::OnCloseButtonClick();
  if (!no_effect_) CollectionCardSystemManager::Instance().ShowPackageAnimation();
  Call(std::exchange(call_back_, nullptr));
}

void RewardGainUI::JustClose() {
  open_ = false;
  // Marks the list as already granted, so a pause or a new Open that follows does not pay it.
  no_get_ = true;
  Close();
}

void RewardGainUI::Get() {
  // The flag is taken even when the list is empty; in that case on_get_ is not run.
  if (std::exchange(no_get_, true) || rewards_.empty()) return;
  // The back key is no tap, and an idle player's coins would be dropped.
  if (const Ref<GameManager> game = GameManager::Instance()) game->StopIdling();
  // Checked again because the card activity may have ended since Open. A pack converted there is
  // Diamond by now and passes through unchanged.
  for (const RewardInfo& reward : rewards_) Process(CheckCollectionPackData(reward));
  Call(std::exchange(on_get_, nullptr));
}

// With no flight to count the balances up, the HUD shows them as the wallet changes.
void RewardGainUI::GetAtOnce() { Get(); }

void RewardGainUI::Process(const RewardInfo& reward) const {
  // Off a district (a building mission's map) there is no game manager: the wallet takes it.
  const Ref<GameManager> game = GameManager::Instance();
  Wallet& wallet = Wallet::Instance();
  BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  switch (reward.reward_type) {
    case RewardType::Coin: {
      const float coins = static_cast<float>(CoinsOf(reward));
      return game ? game->RefreshCoin(coins, reason_) : wallet.RefreshCoin(coins, reason_);
    }
    case RewardType::Diamond:
      return wallet.RefreshDiamond(reward.value, reason_);
    case RewardType::RenterExp:
      return wallet.RefreshRenterExp(reward.value, reason_);
    case RewardType::DecorationCoin:
      return wallet.RefreshDecorationCoin(reward.value, reason_);
    case RewardType::LeaderDB:
      return wallet.RefreshLeaderdb(reward.value, reason_);
    case RewardType::Furniture:
      // For furniture extra_param is the id of the piece and value is how many.
      return backpack.AddFurnitureIntoBackPack(reward.extra_param, reward.value);
    case RewardType::SkipAds:
      return wallet.RefreshAdsSkipTickets(reward.value, reason_);
    case RewardType::LeaderCoin:
      return LeaderManager::Instance().GetModel<LeaderModel>()->RefreshLeaderCoin(reward.value);
    case RewardType::ActivityKey:
      return CloudActivityManager::Instance()->GetGainKeyInfo().Fire(reward.value, reason_);
    case RewardType::ChessDice:
      return ChessDataServer::Instance()->AddNumDice(reward.value, reason_);
    case RewardType::FestivalCoin:
      ChessDataServer::Instance()->AddFestivalCoin(reward.value, reason_);
      return;
    default:
      if (IsCollectionPack(reward.reward_type)) {
        // Stars count from 1, so CollectionPack3 gives 3. Get has already turned packs into
        // diamonds outside the activity, so this is reached only while it runs.
        const int star = static_cast<int>(reward.reward_type) -
                         static_cast<int>(RewardType::CollectionPack1) + 1;
        CollectionCardSystemManager::Instance().OpenMultiPackage(star, reward.value, reason_,
                                                                 false);
      }
      return;
  }
}

}  // namespace doorstep
