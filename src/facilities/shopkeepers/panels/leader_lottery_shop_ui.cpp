/*
 * Runs the shop where shopkeepers are drawn for diamonds, tokens or a watched video. A paid tap
 * starts the boxes shaking, drops one after a delay and takes the payment later still, after which
 * the draws are sent as commands and the result panel opens. `isShowingBoxOut` ties it together:
 * it blocks a second tap and decides whether the slow or the fast box animation may go on.
 * ResetBoxGoods clears it and restores the shelf.
 */
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/ads/video_offer.h"
#include "economy/shop/panels/shop_ui.h"
#include "facilities/shopkeepers/leader_lottery.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_lottery_ui.h"
#include "facilities/shopkeepers/panels/leader_pool_ui.h"
#include "facilities/shopkeepers/panels/leader_record_ui.h"
#include "facilities/shopkeepers/panels/leader_shop_ui.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "save/values/balances.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderLotteryShopUI);

namespace {

// RandomPlayBoxGoods draws an index from 0 to 3 into this list with a literal 4, so a change in
// length has to be made there too.
constexpr const char* kFastPlays[] = {"mh_x_huxi1", "mh_x_huxi1_2", "mh_x_huxi1_3", "mh_x_huxi2"};

LeaderLotterySystem& Draws() { return *LeaderManager::Instance().GetSystem<LeaderLotterySystem>(); }
LeaderLotteryModel& Lottery() { return *LeaderManager::Instance().GetModel<LeaderLotteryModel>(); }

// n of the nine boxes, none twice.
std::vector<int> PickBoxes(int n) {
  // Shuffles the indexes 0 to 8 from the top down, swapping each with one at or below it, and
  // keeps the first `n`. As it only swaps, no index can repeat; the clamp keeps `n` from growing
  // the list past nine.
  std::vector<int> boxes(9);
  std::iota(boxes.begin(), boxes.end(), 0);
  for (int i = 8; i > 0; --i) std::swap(boxes[i], boxes[Random::Range(0, i + 1)]);
  boxes.resize(std::clamp(n, 0, 9));
  return boxes;
}

void OpenShopPage() {
  SoundManager::PlaySound("UI/UI_click_normal");
  ShopUI::Instance()->InitUI();
}

}  // namespace

// The two steps cover different things: InitUI fills in prices and balances, ResetBoxGoods puts
// the shelf back and restarts its idle animation.
void LeaderLotteryShopUI::OpenUI() {
  const Ref<LeaderLotteryShopUI> shop = Instance();
  if (!shop) return;
  shop->InitUI();
  shop->ResetBoxGoods();
}

void LeaderLotteryShopUI::OnCreate() {
  // The first flag chooses tokens over diamonds, the second a batch of ten over a single draw.
  btn_get_->OnClick(this, [this] { GainLeader(false, false); });
  btn_db_get_->OnClick(this, [this] { GainLeader(true, false); });
  btn_get10_->OnClick(this, [this] { GainLeader(false, true); });
  btn_db_get10_->OnClick(this, [this] { GainLeader(true, true); });
  btn_get_diamond_->OnClick(this, &OpenShopPage);
  btn_get_db_->OnClick(this, &OpenShopPage);
  btn_coin_shop_->OnClick(this, &LeaderShopUI::OpenUI);
  btn_pool_->OnClick(this, &LeaderPoolUI::OpenUI);
  btn_record_->OnClick(this, &LeaderRecordUI::OpenUI);
  // The video offer asks about tickets and plays the video; the day's count is the shop's.
  btn_get_ads_->Init(AdsPlacementIdType::GetLeader, Bind(this, &LeaderLotteryShopUI::AdsOver),
                     [] { return Lottery().IsCanGetVideoToday(); });
}

// ---- Buttons and balances ----

void LeaderLotteryShopUI::RefreshBatchButtons(bool is_ten) {
  const LeaderLotterySystem& draws = Draws();
  // Tokens first, when there are enough of them.
  const bool by_token = draws.IsResourceEnough(false, is_ten);
  // Only one of the pair shows, and the choice is made per batch size: with tokens enough for one
  // draw but not for ten, the single draw offers tokens while the ten offers diamonds. The diamond
  // button greys out when diamonds are short.
  const Ref<Button>& diamond = is_ten ? btn_get10_ : btn_get_;
  const Ref<Button>& token = is_ten ? btn_db_get10_ : btn_db_get_;
  token->SetActive(by_token);
  diamond->SetActive(!by_token);
  diamond->SetInteractable(draws.IsResourceEnough(true, is_ten));
}

void LeaderLotteryShopUI::InitUI() {
  const LeaderLotterySystem& draws = Draws();
  RefreshBatchButtons(false);
  RefreshBatchButtons(true);
  diamond_need_num1_->SetContent(ToString(draws.CostNum));
  diamond_need_num10_->SetContent(ToString(draws.CostNum10));
  db_need_num1_->SetContent(ToString(draws.CostDaibiNum));
  db_need_num10_->SetContent(ToString(draws.CostDaibiNum10));
  // Held at 0 or above, so the text never shows a negative count.
  const int remain = std::max(Lottery().VideoTodayRemainCount(), 0);
  // The colour tag below is read as markup only with rich text on; a count of 0 is written plain.
  remain_count_->SetRich(true);
  remain_count_->SetContent(
      Tr("RemainCountToday",
         remain > 0 ? Format("<color=#39A2EC>{0}</color>", remain) : ToString(remain)));
  // Once the day's are spent the offer stays grey until the panel is opened again.
  if (remain <= 0) btn_get_ads_->SetSpent(true);
  RefreshTop();
}

void LeaderLotteryShopUI::RefreshTop() {
  diamond_num_->SetContent(ToString(GameDataManager::Diamond()));
  money_num_->SetContent(
      ToString(LeaderManager::Instance().GetModel<LeaderModel>()->LeaderCoinNum(), "N0"));
  db_num_->SetContent(ToString(Draws().GetDBNum()));
}

// ---- Drawing ----

void LeaderLotteryShopUI::GainLeader(bool is_db, bool is_ten) {
  // One draw at a time: ShowBoxOut sets this before the waits begin, so a second tap during them
  // stops here.
  if (isShowingBoxOut) return;
  // IsResourceEnough asks about diamonds when its first argument is true, hence the negated
  // `is_db`.
  if (!Draws().IsResourceEnough(!is_db, is_ten)) {
    SoundManager::PlaySound("UI/UI_click_invalid");
    return;
  }
  ShowBoxOut();
  // Both waits are the panel's: closing it drops them, and with them the payment.
  TimeManager& clock = TimeManager::Instance();
  clock.RegisterDelayFuncEvent(this, kDropDelay, &LeaderLotteryShopUI::RandomPlayDrop);
  clock.RegisterDelayFuncEvent(this, kPayDelay, [this, is_db, is_ten] { Pay(is_db, is_ten); });
}

void LeaderLotteryShopUI::Pay(bool is_db, bool is_ten) {
  LeaderLotterySystem& draws = Draws();
  // The balance may have changed in the two seconds since the tap.
  if (!draws.IsResourceEnough(!is_db, is_ten)) {
    SoundManager::PlaySound("UI/UI_click_invalid");
    // Nothing has been paid at this point. The prices and buttons are refreshed for the new
    // balance, and the reset lifts the mask and the flag so that the player can tap again.
    InitUI();
    ResetBoxGoods();
    return;
  }
  SoundManager::PlaySound("UI/UI_click_normal");
  // The whole batch is paid once, here, and the loop below then sends one command a card without
  // charging. What UseResource returns, not the button tapped, decides the type recorded with each
  // card.
  const bool by_diamond = draws.UseResource(!is_db, is_ten);
  const LeaderGetType type = by_diamond ? LeaderGetType::Dianmond : LeaderGetType::Leader_Token;
  for (int card = 0; card < (is_ten ? 10 : 1); ++card) {
    LeaderManager::Instance().SendCommand(GainLeaderCommond(type));
  }
  LeaderLotteryUI::OpenUI();
  InitUI();
  board_mask_->SetActive(false);
}

void LeaderLotteryShopUI::AdsOver() {
  // Counted again here: a video that ends after the day's last draw grants nothing.
  if (InstanceIsNull() || !Lottery().IsCanGetVideoToday()) return;
  // The day's count goes up before the draw is sent, and the InitUI at the end repaints what
  // remains.
  Lottery().AddVideoGetLeaderTodayCount();
  LeaderManager::Instance().SendCommand(GainLeaderCommond(LeaderGetType::Ads));
  LeaderLotteryUI::OpenUI();
  InitUI();
}

void LeaderLotteryShopUI::OnPhysicsExitClick() {
  // While the pool panel is active, this click does not close the shop beneath it.
  if (LeaderPoolUI::InstanceIsActive()) return;
  OnCloseButtonClick();
}

void LeaderLotteryShopUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

// ---- The shelf ----

void LeaderLotteryShopUI::ResetBoxGoods() {
  board_mask_->SetActive(false);
  // Must be cleared before RandomPlayBoxGoods below, which refuses the slow animation while the
  // flag is set.
  isShowingBoxOut = false;
  for (const Ref<SkeletonGraphic>& box : boxes_) {
    box->GetObject().SetActive(true);
    // Undoes the drop, which leaves its box transparent; the fallen copy goes with the parent's
    // children at the end.
    box->SetAlpha(1);
    box->SetAnimation(0, "mh_x_huxi2", false);
  }
  RandomPlayBoxGoods(true, Random::Range(1, 3));
  drop_box_parent_->DestroyChildren();
}

void LeaderLotteryShopUI::ShowBoxOut() {
  board_mask_->SetActive(true);
  // Set before the call below for the opposite reason: the fast animation is refused while the
  // flag is off. It starts on 7 or 8 boxes.
  isShowingBoxOut = true;
  RandomPlayBoxGoods(false, Random::Range(7, 9));
}

void LeaderLotteryShopUI::RandomPlayBoxGoods(bool is_slow_not_fast, int box_nums) {
  // Slow needs the flag off and fast needs it on, so a call that belongs to the other mode ends
  // here without planning another round.
  if (is_slow_not_fast == isShowingBoxOut) return;
  for (const int index : PickBoxes(box_nums)) {
    // Nine places are drawn, but the shelf may hold fewer boxes; the spare indexes are passed
    // over.
    if (index >= static_cast<int>(boxes_.size())) continue;
    if (is_slow_not_fast) {
      boxes_[index]->SetAnimation(0, "mh_x_huxi1", false);
    } else {
      // Fast animations loop until something replaces them, while a slow one above plays once.
      boxes_[index]->SetAnimation(0, kFastPlays[Random::Range(0, 4)], true);
    }
  }
  // Each round books the next, which keeps the shelf moving until the flag changes.
  if (is_slow_not_fast) {
    DelayPlayBoxGoods_Idle();
  } else {
    DelayPlayBoxGoods_Fast();
  }
}

void LeaderLotteryShopUI::DelayPlayBoxGoods_Idle() {
  // After 1.2 to 4 seconds, one or two more boxes stir. The flag is tested when the wait ends, as
  // a draw may have begun meanwhile.
  TimeManager::Instance().RegisterDelayFuncEvent(this, Random::Range(1.2f, 4.f), [this] {
    if (!isShowingBoxOut) RandomPlayBoxGoods(true, Random::Range(1, 3));
  });
}

void LeaderLotteryShopUI::DelayPlayBoxGoods_Fast() {
  // Shorter waits than the idle ones, 0.3 to 1 second, with 3 to 5 boxes in each further round.
  TimeManager::Instance().RegisterDelayFuncEvent(this, Random::Range(0.3f, 1.f), [this] {
    if (isShowingBoxOut) RandomPlayBoxGoods(false, Random::Range(3, 6));
  });
}

void LeaderLotteryShopUI::RandomPlayDrop() {
  // Only the first six boxes can fall.
  const int index = Random::Range(0, 6);
  if (index >= static_cast<int>(boxes_.size())) return;
  // A copy falls off the shelf and fades, over the panel; the box itself only goes clear, so the
  // shelf keeps its places. Both come back at the reset.
  const Ref<SkeletonGraphic>& box = boxes_[index];
  const Ref<SkeletonGraphic> copy = Clone(box, drop_box_parent_);
  Object& falling = copy->GetObject();
  falling.SetPosition(box->GetObject().Position());
  // The copy hangs under another parent, so its local scale is worked out to match the box's size
  // on screen: a box at world scale 2 under a parent at 0.5 needs a local scale of 4.
  falling.SetLocalScale(box->GetObject().WorldScale() / drop_box_parent_->WorldScale());
  copy->SetAnimation(0, "mh_x_diaoluo", false);
  box->SetAlpha(0);
}

}  // namespace doorstep
