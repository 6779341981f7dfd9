/*
 * Runs the event's wheel, whose outcome is drawn when the panel opens. Open fills the sections and
 * gets the number of frames for the drawn one; pressing the button sets is_go_, and from then on
 * OnUpdate moves the pointer one step per call. On the last frame ShowResult marks the section
 * and, after a delay, opens the result panel with that group's rewards.
 */
#include "events/board/panels/chess_event_ui.h"

#include "core/sound/sound_manager.h"
#include "events/board/board_rules.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/render/sprite.h"
#include "ui/base/delay.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(ChessEventUI);

namespace {

using chess::RewardGroupQuality;

constexpr float kPointedScale = 1.2f;
constexpr float kStarDelay = 0.2f;
constexpr float kResultDelay = 1;
constexpr float kSingleRewardScale = 0.75f;
// A reward's text, within its card.
constexpr float kNumWidth = 166;

// Between the resting angles of its neighbours.
float SectionMax(int i) {
  return i == 0 ? chess::kSwingLimit
                : (chess::kSectionAngles[i - 1] + chess::kSectionAngles[i]) / 2;
}
// Sections run from the highest angle down, so a section's lower border is the next one's upper
// border. Resting angles of 30 and 10, for example, meet at 20.
float SectionMin(int i) {
  return i + 1 == chess::kWheelSections
             ? -chess::kSwingLimit
             : (chess::kSectionAngles[i] + chess::kSectionAngles[i + 1]) / 2;
}

}  // namespace

std::string RewardNumText(const chess::RewardData& reward) {
  if (reward.type == static_cast<int>(chess::RewardType::coin) && reward.value >= 1) {
    return Tr("CoinGetTips", reward.value);
  }
  // The minus is written apart from the number, so a value of -3 is negated first; otherwise it
  // would read --3.
  return reward.value >= 1 ? Concat("+", reward.value) : Concat("-", -reward.value);
}

void ChessEventUI::OnCreate() { go_->OnClick(this, &ChessEventUI::OnGo); }

void ChessEventUI::Open(int type, const std::vector<chess::RewardGroupData>& reward_groups) {
  groups_ = reward_groups;
  for (int i = 0; i < chess::kWheelSections && i < static_cast<int>(groups_.size()); ++i) {
    InitSection(i, groups_[i]);
  }
  is_go_ = false;
  go_->SetInteractable(true);
  curframe_ = 0;
  cur_degree_ = 0;
  pointed_ = -1;
  pointer_->SetLocalRotation(0);
  SoundManager::PlaySound("Monopoly/Monopoly_spin_cardflip");
  card_ = &GetEventCard(type);
  title_->SetContent(card_->title.empty() ? "" : Tr(card_->title));
  description_->SetContent(card_->description.empty() ? "" : Tr(card_->description));
  icon_->GetObject().SetActive(!card_->icon.empty());
  if (!card_->icon.empty()) icon_->SetSprite(Sprite::Load(card_->icon));
  // The outcome is fixed now; the spin only shows it.
  result_index_ = Random::Range(0, chess::kWheelSections);
  needframe_ = chess::SpinFrames(result_index_);
  // Restored, because the last spin may have ended with the sign reversed.
  interval_degree_ = chess::kDegreesPerFrame;
  Show();
}

void ChessEventUI::InitSection(int index, const chess::RewardGroupData& group) {
  const Ref<Object> section = sections_->Children()[index];
  section->Search("Best")->SetActive(group.quality == static_cast<int>(RewardGroupQuality::Best));
  section->Search("Choose")->SetActive(false);
  section->Search("Star")->SetActive(false);
  // ShowResult leaves the winning section's rewards enlarged, so the next opening resets them.
  section->Search("Rewards")->SetLocalScale(1);
  const bool only_one = group.rewards.size() == 1;
  for (int slot = 0; slot < 2; ++slot) {
    const Ref<Object> cell = section->Search(Concat("Rewards/Reward", slot));
    // A third reward takes the second's place.
    const int k = slot == 0 ? 0 : static_cast<int>(group.rewards.size()) - 1;
    cell->SetActive(slot < static_cast<int>(group.rewards.size()));
    // Has to come before rewards[k] is read: a group with no rewards gives k = -1 for slot 1, and
    // its cell is hidden.
    if (!cell->ActiveSelf()) continue;
    const chess::RewardData& reward = group.rewards[k];
    const Ref<Text> num = cell->Search("Num")->Get<Text>();
    num->SetContent(RewardNumText(reward));
    // A lone reward is drawn at 0.75, and its width grows to about 221 so that it still covers 166
    // within the card.
    const float scale = only_one ? kSingleRewardScale : 1;
    num->GetObject().SetLocalScale(scale);
    // Scaled down, the text still has the card's width to fit in before it shrinks.
    num->GetRectTransform().SetWidth(kNumWidth / scale);
    const std::string_view icon = GetRewardIcon(reward.type);
    const Ref<Object> bg = cell->Search("Bg");
    bg->SetActive(!icon.empty());
    if (!icon.empty()) bg->Get<Image>()->SetSprite(Sprite::Load(icon));
  }
}

void ChessEventUI::OnGo() {
  is_go_ = true;
  go_->SetInteractable(false);
}

void ChessEventUI::OnUpdate() {
  // The spin counts calls, not seconds, so the pointer takes the same steps at any frame rate.
  if (!is_go_ || curframe_ >= needframe_) return;
  const float step = chess::SpinStep(curframe_, needframe_, interval_degree_);
  ++curframe_;
  cur_degree_ += step;
  // At either limit the sign turns, and the next steps are worked out from the reversed interval.
  if (cur_degree_ >= chess::kSwingLimit || cur_degree_ <= -chess::kSwingLimit) {
    interval_degree_ = -interval_degree_;
  }
  pointer_->SetLocalRotation(cur_degree_);
  const std::vector<Ref<Object>> sections = sections_->Children();
  for (int i = 0; i < chess::kWheelSections; ++i) {
    // Exactly on a border no section is pointed at. pointed_ keeps the last one, so coming back to
    // it plays no second sound.
    const bool pointed = SectionMin(i) < cur_degree_ && cur_degree_ < SectionMax(i);
    sections[i]->Search("Choose")->SetActive(pointed);
    if (pointed && pointed_ != i) SoundManager::PlaySound("Monopoly/Monopoly_Spin_spin");
    if (pointed) pointed_ = i;
  }
  // Reached once for each spin, as the test at the top returns from then on.
  if (curframe_ == needframe_) ShowResult();
}

void ChessEventUI::ShowResult() {
  const chess::RewardGroupData& group = groups_[result_index_];
  if (const std::string_view sound = card_->GetSound(group.quality); !sound.empty()) {
    SoundManager::PlaySound(sound);
  }
  const Ref<Object> section = sections_->Children()[result_index_];
  section->Search("Star")->SetActive(true);
  DelayCallExtention::Delay(
      this, [section] { Tweens::Scale(section->Search("Rewards"), kPointedScale, kStarDelay); },
      kStarDelay);
  // Both delays count from now: the rewards start to grow after 0.2 seconds and the result opens
  // after 1. The group is looked up again when the time comes, so the lambda holds no reference to
  // it.
  DelayCallExtention::Delay(
      this,
      [this] {
        const chess::RewardGroupData& outcome = groups_[result_index_];
        const std::string_view text = card_->GetResultText(outcome.quality);
        ChessResultUI::Instance()->OpenForEvent(text.empty() ? "" : Tr(text), outcome.rewards,
                                                this);
      },
      kResultDelay);
}

}  // namespace doorstep
