/*
 * Shows the reward track and animates the points that fill it. Open reads the model, pays any
 * points left unclaimed, measures the view, builds a node for each tier and scrolls to the tier
 * reached. Refresh takes the result of the levels and runs AnimateGain, which flies the coin,
 * grows the bar, marks the nodes it passes and claims the rewards. Nodes, bar and scroll position
 * share item_width_ and width_offset_, so Layout has to run before anything is placed. is_in_game_
 * is the lock between them: while it is set, the buttons for going, closing and the rules do
 * nothing.
 */
#include "events/face_puzzle/panels/face_puzzle_reward_ui.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "events/activities/cloud_activity_manager.h"
#include "events/face_puzzle/face_puzzle_model.h"
#include "events/face_puzzle/face_puzzle_rules.h"
#include "events/face_puzzle/play/face_puzzle_ui.h"
#include "platform/animation/canvas_tweens.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(FacePuzzleRewardUI);

namespace {

constexpr char kClick[] = "UI/UI_click_normal";

void SetAlpha(Object& object, float alpha) { object.GetOrAdd<CanvasGroup>()->SetAlpha(alpha); }

}  // namespace

// Nodes

FacePuzzleRewardUI::Node::Node(Ref<Object> cell, int threshold,
                               const std::vector<RewardInfo>& rewards, bool collected)
    : cell_(cell) {
  // The order matters: SetBubble picks bubble_, which SetReward and SetCheck then work on. The
  // last tier never comes through here, as FinalNode uses the empty protected constructor and
  // finds its own objects.
  bonus_txt_ = cell->Search("value")->Get<Text>();
  SetBubble(rewards);
  SetBonus(threshold);
  SetReward(bubble_, rewards);
  Node::SetCheck(collected);
}

// One reward has a narrow bubble, more a wide one.
void FacePuzzleRewardUI::Node::SetBubble(const std::vector<RewardInfo>& rewards) {
  const bool many = rewards.size() > 1;
  bubble_ = cell_->Search(many ? "bubble2" : "bubble1");
  cell_->Search("bubble1")->SetActive(!many);
  cell_->Search("bubble2")->SetActive(many);
}

void FacePuzzleRewardUI::Node::SetBonus(int threshold) {
  bonus_txt_->SetContent(ToString(threshold));
}

void FacePuzzleRewardUI::Node::SetReward(Ref<Object> bubble,
                                         const std::vector<RewardInfo>& rewards) {
  const Ref<Object> list = bubble->Search("rewards");
  // Cells are numbered from 1 and the loop ends at the first number that has none. With two
  // rewards and four cells, item1 and item2 are filled, item3 and item4 hidden.
  for (int k = 1; const Ref<Object> item = list->Search(Concat("item", k)); ++k) {
    const bool used = k <= std::ssize(rewards);
    item->SetActive(used);
    if (used)
      item->GetInChildren<BonusEntity>()->Set(rewards[k - 1].reward_type, rewards[k - 1].value, 0);
  }
}

void FacePuzzleRewardUI::Node::SetCheck(bool collected) {
  bubble_->Search("check")->SetActive(collected);
  SetAlpha(*bubble_->Search("rewards"), collected ? 0.5f : 1.f);
}

// The gift is one scene object used again by each build, unlike the cloned cells, so whatever an
// earlier build left on it has to be reset here.
FacePuzzleRewardUI::FinalNode::FinalNode(Ref<Object> gift, int threshold,
                                         const std::vector<RewardInfo>& rewards, bool collected) {
  cell_ = gift;
  bonus_txt_ = gift->Search("value")->Get<Text>();
  bubble_ = gift->Search("bubble");
  animation_ = gift->Search("animation")->Get<SkeletonGraphic>();
  btn_ = gift->Search("btn");
  SetBonus(threshold);
  // Scale 0 is the closed bubble and matches shown_ starting as false; SetBubbleActive relies on
  // the two agreeing.
  bubble_->SetLocalScale(0);
  // The first reward fills the cell; each further one a copy beside it.
  const Ref<Object> item = bubble_->Search("rewards/item");
  // Copies from an earlier build go first, or reopening the panel would add the rewards a second
  // time.
  for (const Ref<Object>& copy : item->Parent()->Children()) {
    if (copy != item) copy->Destroy();
  }
  for (std::size_t k = 0; k < rewards.size(); ++k) {
    const Ref<Object> cell = k == 0 ? item : Clone(*item, item->Parent());
    cell->SetActive(true);
    cell->GetInChildren<BonusEntity>()->Set(rewards[k].reward_type, rewards[k].value, 0);
  }
  // Called for false as well, which clears a tick left from an earlier build.
  SetCheck(collected);
  if (collected) GetReward();
}

// A call that changes nothing returns before the sound, so OnUpdate may ask for a closed bubble
// again and again.
void FacePuzzleRewardUI::FinalNode::SetBubbleActive(bool b, bool hasSound) {
  if (b == shown_) return;
  shown_ = b;
  bubble_->SetLocalScale(b ? 1.f : 0.f);
  if (hasSound) SoundManager::PlaySound(kClick);
}

void FacePuzzleRewardUI::FinalNode::BtnOnBubble() { SetBubbleActive(!shown_, true); }

// Only the tick changes. It sits on the gift itself, not in the bubble, so it shows while the
// bubble is closed.
void FacePuzzleRewardUI::FinalNode::SetCheck(bool collected) {
  cell_->Search("check")->SetActive(collected);
}

void FacePuzzleRewardUI::FinalNode::GetReward() {
  SetCheck(true);
  // RunGiftAnimation fills tracks 0 and 1. Setting track 0 alone would leave the loop on track 1
  // playing over the opened gift.
  animation_->ClearTracks();
  animation_->SetAnimation(0, "xh_lqh", true);
}

// The panel

void FacePuzzleRewardUI::OnCreate() {
  go_btn_->Get<doorstep::Button>()->OnClick(this, &FacePuzzleRewardUI::OnGoBtnClick);
  const auto on = [this](std::string_view path, auto action) {
    GetObject().Search(path)->Get<doorstep::Button>()->OnClick(this, std::move(action));
  };
  on("Head/RulesBtn", [this] { SetExplainingPanel(true); });
  on("Rules/Close", [this] { SetExplainingPanel(false); });
  on("Debug/AddBonus", [this] { Test(10); });
  on("Debug/AddKey", [this] { TestAddKey(1); });
  // Registered once, while BuildNodes replaces the node at each opening, so final_node_ is looked
  // up at the click and may be null when there are no tiers.
  gift_btn_->OnClick(this, [this] {
    if (final_node_) final_node_->BtnOnBubble();
  });
}

void FacePuzzleRewardUI::Open() {
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  debug_go_->SetActive(Vals::Instance().debug_mod);
  SoundManager::PlaySound(kClick);
  is_in_game_ = false;
  tip_go_->SetActive(false);
  explaining_go_->SetActive(false);
  fx_coin_fly_init_position_ = fx_coin_fly_->Position();
  fx_coin_fly_->SetActive(false);
  fx_coin_hit_->SetActive(false);
  // The keys have been seen: the HUD's button loses its dot.
  model->ClearKeyArrived();

  RefreshAboutKey(model->Key());
  // Ticks, bar, label and scroll position all come from this one number, so they agree with each
  // other.
  int shown = model->Bonus();
  if (model->BonusEarned() > 0) {
    // Left over from a level whose panel never came back here: paid now, and shown in full.
    shown = model->TotalBonus();
    model->GetReward(nullptr);
  }
  const std::vector<ValueRewardPair>& tiers = model->BonusRewardPairs();
  current_bonus_txt_->SetContent(ToString(shown));
  max_bonus_txt_->SetContent(ToString(tiers.empty() ? 0 : tiers.back().val));
  Show();

  Layout(static_cast<int>(tiers.size()));
  BuildNodes(tiers, shown);
  const int index = face_puzzle::GetBonusIndex(tiers, shown);
  // ScrollFromEnd starts the gift's animation itself once the track has arrived; without the
  // scroll it starts at once.
  if (model->IsFirst()) {
    model->FirstOpen();
    StartRoutine(ScrollFromEnd(index));
  } else {
    SetContentX(GetBackPosition(static_cast<float>(index)));
    RunGiftAnimation();
  }
}

// With a view 900 wide and ten tiers, a node is 300 and the offset 150. The furthest scroll is 300
// * 7.46 + 150 = 2388, and the gift at 3150 then stands 762 into the view, or 2.54 nodes. One or
// two tiers give a negative value, raised to 0, so the track does not scroll.
void FacePuzzleRewardUI::Layout(int count) {
  // Three node widths across the view; the bar sets out half a node in, so that its start shows.
  item_width_ = view_port_->Width() / MAX_COUNT_DISPLAYED;
  width_offset_ = item_width_ / 2;
  min_pos_x_ = 0;
  // At the far end the gift stands a little more than two and a half nodes in.
  max_pos_x_ =
      std::max(0.f, item_width_ * (static_cast<float>(count) - 2 - LAST_OFFSET) + width_offset_);
  content_->SetWidth(max_pos_x_ + view_port_->Width());
  bar_->SetWidth(content_->Width());
  item_->Get<RectTransform>()->SetWidth(item_width_);
  GetObject()
      .Search("Track/Viewport/Content/Start")
      ->Get<RectTransform>()
      ->SetAnchoredX(width_offset_);
}

// nodes_ owns every node and final_node_ only points into it, so both are reset together. The
// gift's object is kept, as it belongs to the panel and is not a clone.
void FacePuzzleRewardUI::BuildNodes(const std::vector<ValueRewardPair>& tiers, int shown) {
  for (const std::unique_ptr<Node>& node : nodes_) {
    if (node.get() != final_node_) node->Cell()->Destroy();
  }
  nodes_.clear();
  final_node_ = nullptr;
  // The template is switched on while it is cloned, so that the copies are active, and hidden
  // again at the end.
  item_->SetActive(true);
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    const bool collected = tiers[i].val <= shown;
    // Tier i stands i + 1 nodes from the start: with nodes 300 wide, the first is at 450 and the
    // second at 750.
    const float x = item_width_ * static_cast<float>(i + 1) + width_offset_;
    if (i + 1 < tiers.size()) {
      const Ref<Object> cell = Clone(*item_, item_->Parent());
      cell->Get<RectTransform>()->SetAnchoredX(x);
      nodes_.push_back(std::make_unique<Node>(cell, tiers[i].val, tiers[i].rewards, collected));
    } else {
      gift_trans_->Get<RectTransform>()->SetAnchoredX(x);
      auto gift =
          std::make_unique<FinalNode>(&*gift_trans_, tiers[i].val, tiers[i].rewards, collected);
      final_node_ = gift.get();
      nodes_.push_back(std::move(gift));
    }
  }
  gift_trans_->SetActive(final_node_ != nullptr);
  gift_trans_->SetAsLastSibling();  // its bubble opens over the nodes beside it
  progress_->SetWidth(GetProgressWidth(tiers, shown));
  item_->SetActive(false);
}

void FacePuzzleRewardUI::RunGiftAnimation() {
  if (!final_node_) return;
  if (final_node_->Cell()->Search("check")->ActiveSelf()) return;  // already open
  // The old handler is removed first, or each opening would add one more. The new one is in place
  // before the animation that raises the event starts.
  gift_animation_->on_event.Clear();
  gift_animation_->on_event.Add(this, [this](const std::string&) {
    if (final_node_) final_node_->SetBubbleActive(true, false);
  });
  gift_animation_->SetAnimation(0, "rc", false);
  gift_animation_->SetAnimation(1, "xh_lqq", true);
}

// The first opening in a window: from the gift at the far end back to the points reached.
Routine FacePuzzleRewardUI::ScrollFromEnd(int index) {
  const int count = static_cast<int>(nodes_.size());
  SetScrolling(false);
  SetContentX(GetPosition(static_cast<float>(count)));
  // Three seconds for the whole track, less in proportion: from the end of ten tiers back to the
  // fourth takes 6 * 3 / 10 = 1.8 seconds. Scrolling is off meanwhile, so that a drag cannot pull
  // against the tween.
  const float seconds =
      count > 0 ? static_cast<float>(count - index) * 3 / static_cast<float>(count) : 0;
  co_await Tweens::AnchoredMoveX(&*content_, -GetBackPosition(static_cast<float>(index)), seconds)
      .SetEase(Ease::kOutQuad);
  SetScrolling(true);
  RunGiftAnimation();
}

// The same sum that places the nodes: a rate of 2 with nodes 300 wide gives 750, where the second
// node stands.
float FacePuzzleRewardUI::GetProgressWidth(const std::vector<ValueRewardPair>& tiers,
                                           int bonus) const {
  return face_puzzle::GetProgressRate(tiers, bonus) * item_width_ + width_offset_;
}

// Takes an offset of either sign and keeps it within the track's scroll range.
float FacePuzzleRewardUI::GetPosX(float val) const {
  return std::max(min_pos_x_, std::min(std::abs(val), max_pos_x_));
}

// Leftover movement is stopped first, or it would carry the content on from its new place. The
// content moves left as x grows, hence the minus.
void FacePuzzleRewardUI::SetContentX(float x) {
  scroll_rect_->StopMovement();
  content_->SetAnchoredX(-x);
}

void FacePuzzleRewardUI::SetScrolling(bool on) {
  scroll_rect_->SetScrolls(kHorizontal, on);
  scroll_rect_->SetInertia(on);
  if (!on) scroll_rect_->StopMovement();
}

void FacePuzzleRewardUI::RefreshAboutKey(int val) {
  key_txt_->SetContent(ToString(val));
  go_btn_->SetActive(val > 0);
  go_btn_disable_->SetActive(val <= 0);
}

// `bonus` is the total before the gain, and `bonusEarned` is what AnimateGain adds to it.
void FacePuzzleRewardUI::Refresh(int key, int bonus, int bonusEarned,
                                 const std::vector<ValueRewardPair>& rewards) {
  RefreshAboutKey(key);
  AddBonus(rewards, bonus, bonusEarned);
}

void FacePuzzleRewardUI::AddBonus(const std::vector<ValueRewardPair>& rewards, int currBonus,
                                  int bonusEarned) {
  StartRoutine(AnimateGain(rewards, currBonus, bonusEarned));
}

// The tiers are taken by value because the routine outlives the call: a reference could dangle
// after the first co_await.
Routine FacePuzzleRewardUI::AnimateGain(std::vector<ValueRewardPair> tiers, int bonus, int earned) {
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  is_in_game_ = true;
  fx_coin_fly_->SetPosition(fx_coin_fly_init_position_);
  fx_coin_fly_->SetActive(true);
  SetScrolling(false);
  // Points beyond the last tier are cut off, so the bar and the count stop there.
  const int end = std::min(bonus + earned, model->MaxBonus());
  const int start_index = face_puzzle::GetBonusIndex(tiers, bonus);
  const int final_index = face_puzzle::GetBonusIndex(tiers, end);
  const float target = GetProgressWidth(tiers, end);
  SetContentX(GetBackPosition(static_cast<float>(start_index)));

  SoundManager::PlaySound("Event/event_fivesenses_coin");
  co_await Tweens::Move(*fx_coin_fly_, fx_coin_hit_->Position(), 0.5f);
  fx_coin_fly_->SetActive(false);
  fx_coin_hit_->SetActive(true);
  co_await Seconds(0.2f);

  const float from = progress_->Width();
  // Half a second for each node width: growing from 750 to 1500 with nodes 300 wide takes 1.25
  // seconds.
  const float seconds = std::abs(target - from) / item_width_ * 0.5f;
  // The nodes already passed: a width of 750 gives (750 - 150) / 300 = 2, so the first to be
  // marked is the third, nodes_[2].
  int reached = static_cast<int>(std::floor((from - width_offset_) / item_width_));
  // Not awaited, so the number counts up beside the bar, which takes the same time.
  Tweens::Value(this, static_cast<float>(bonus), static_cast<float>(end), seconds,
                [this](float value) {
                  current_bonus_txt_->SetContent(ToString(static_cast<int>(std::ceil(value))));
                });
  co_await Tweens::Value(this, from, target, seconds, [this, &reached](float width) {
    progress_->SetWidth(width);
    const int index = static_cast<int>(std::floor((width - width_offset_) / item_width_));
    // One step of the tween can pass several nodes, so each is marked in turn. `reached` may be
    // captured by reference because the routine waits here until the tween ends.
    while (index > reached) {
      ++reached;
      if (reached >= 1 && reached - 1 < std::ssize(nodes_)) nodes_[reached - 1]->GetReward();
    }
  });
  // The gift is opened by the points themselves, whatever the widths round to. If the loop has
  // opened it already, its animation just starts again.
  if (end == model->MaxBonus() && final_node_) final_node_->GetReward();
  co_await Seconds(0.2f);

  // Only a newly crossed tier is claimed. The lock then stays until the claim calls back;
  // otherwise it is released at once.
  if (final_index > start_index) {
    model->GetReward([this] { is_in_game_ = false; });
    co_await Tweens::AnchoredMoveX(&*content_, -GetBackPosition(static_cast<float>(final_index)),
                                   0.5f)
        .SetEase(Ease::kOutBack);
    co_await Seconds(0.2f);
  } else {
    is_in_game_ = false;
  }
  fx_coin_hit_->SetActive(false);
  SetScrolling(true);
}

void FacePuzzleRewardUI::OnUpdate() {
  const Ref<FacePuzzleModel> model = FacePuzzleModel::Instance();
  time_txt_->SetContent(model->RemainTime());
  // A press on the gift's button is left to its click handler. Closing the bubble here as well
  // would make that click open it again.
  if (final_node_ && Input::PointerDown() &&
      !gift_btn_->Get<RectTransform>()->ContainsScreenPoint(Input::PointerPosition())) {
    final_node_->SetBubbleActive(false, false);
  }
  // The tip waits until a level or an animation is over, and once it is up the text and the sound
  // are not repeated.
  if (is_in_game_ || tip_go_->ActiveSelf()) return;
  const char* tip = model->IsTimeOut()                         ? "Chess_EndingConflict"
                    : model->IsMaxBonus() || model->IsMaxKey() ? "FacePuzzleUI_EndTip"
                                                               : nullptr;
  if (!tip) return;
  tip_text_->SetContent(Tr(tip));
  tip_go_->SetActive(true);
  SoundManager::PlaySound(kClick);
}

void FacePuzzleRewardUI::OnGoBtnClick() {
  if (is_in_game_) return;
  // Set before the levels open, so a second tap does nothing. Open or the end of AnimateGain's
  // claim clears it.
  is_in_game_ = true;
  SoundManager::PlaySound(kClick);
  FacePuzzleUI::Instance()->Open();
}

void FacePuzzleRewardUI::OnCloseButtonClick() {
  if (is_in_game_) return;
  SoundManager::PlaySound(kClick);
  Close();
}

// The rules close first; the next press closes the panel.
void FacePuzzleRewardUI::OnEscKey() {
  if (explaining_go_->ActiveSelf()) return SetExplainingPanel(false);
  OnCloseButtonClick();
}

void FacePuzzleRewardUI::SetExplainingPanel(bool b) {
  if (is_in_game_) return;
  SoundManager::PlaySound(kClick);
  explaining_go_->SetActive(b);
}

void FacePuzzleRewardUI::Test(int val) {
  if (is_in_game_) return;
  FacePuzzleModel::Instance()->AddBonus(val);
  FacePuzzleModel::Instance()->Refresh();
}

void FacePuzzleRewardUI::TestAddKey(int val) {
  if (is_in_game_) return;
  // The key goes through the gain event, and the count shown is then read back from the model, not
  // worked out from `val`.
  CloudActivityManager::Instance()->GetGainKeyInfo().Fire(val, "FacePuzzleTest");
  RefreshAboutKey(FacePuzzleModel::Instance()->Key());
}

}  // namespace doorstep
