/*
 * Builds the race panel's track and keeps its remaining time current. OpenUI stores the activity,
 * Build clones one cell per threshold of UpActivityModel and fills the totals, and only then is
 * the panel shown. Cells, totals and scroll position are a reading taken in Build; afterwards
 * OnUpdate rewrites nothing but the time.
 */
#include "events/activities/up/panels/up_activity_ui.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "economy/rewards/panels/bonus_entity.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/base/format.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(UpUnitUI);
REGISTER_COMPONENT(UpActivityUI);

// Expects a newly cloned cell: each reward becomes a clone of the hidden item_ under reward_, and
// clones from an earlier call are not removed.
void UpUnitUI::RefreshPanel(const ValueRewardPair& pair, bool reached, bool last) {
  reached_ = reached;
  item_->SetActive(false);
  for (const RewardInfo& reward : pair.rewards) {
    const Ref<Object> cell = Clone(*item_, &*reward_);
    cell->SetActive(true);
    BonusEntity& entity = *cell->Search("Entity")->Get<BonusEntity>();
    entity.Set(reward.reward_type, reward.value, reward.extra_param);
    if (reached) entity.SetGot();
    cell->Search("Got")->SetActive(reached);
  }
  level_tiao_->GetObject().SetActive(!last);
  high_img_->SetActive(last);
  level_text_->SetContent(ToString(pair.val));
  lock_img_->GetObject().SetActive(!reached);
  if (level_bgs_->size() >= 2) level_bg_->SetSprite(std::string_view(level_bgs_->at(reached)));
  level_tiao_->SetColor(LevelTiaoColors[reached ? 1 : 0]);
  lock_img_->SetColor(LockImgColors[last ? 1 : 0]);
}

void UpUnitUI::ResetTiao() { level_tiao_->SetColor(LevelTiaoColors[0]); }

void UpUnitUI::SetTiaoColor(Color color) { level_tiao_->SetColor(color); }

void UpActivityUI::OpenUI(const CloudActivityInfo& info) {
  info_ = info;
  Build();
  Show();
}

void UpActivityUI::Build() {
  const Ref<UpActivityModel> model = UpActivityModel::Instance();
  const std::vector<ValueRewardPair>& pairs = model->LevelRewardPairs();
  const bool max = model->IsMax();
  const int current = model->CurrIndex();
  // units_ is emptied before its objects are destroyed, so it holds none of the old cells while
  // the new ones are made.
  for (const Ref<UpUnitUI>& unit : std::exchange(units_, {})) unit->GetObject().Destroy();
  for (int index = 0; index < static_cast<int>(pairs.size()); ++index) {
    const Ref<UpUnitUI> unit = Clone(template_, template_->GetObject().Parent());
    unit->GetObject().SetActive(true);
    // At the last threshold CurrIndex stays on the last cell, hence the check of max. With
    // thresholds 10, 20, 30, a count of 20 gives index 2 and marks the first two cells; a count of
    // 30 gives 2 again, and max marks the third.
    unit->RefreshPanel(pairs[index], index < current || max,
                       index + 1 == static_cast<int>(pairs.size()));
    units_.push_back(unit);
  }
  // The segment that the count climbs now is the first colour of the track.
  if (current < static_cast<int>(units_.size()) && !max) units_[current]->ResetTiao();
  template_->GetObject().SetActive(false);
  all_ok_->SetActive(max);
  const int target = model->CurrTarget();
  progress_text_->SetContent(Format("{0}/{1}", model->CurrLevel(), target));
  progress_->SetFillAmount(target > 0 ? float(model->CurrLevel()) / float(target) : 0.f);
  if (current < static_cast<int>(units_.size())) StartRoutine(ScrollToCurrent(current));
  // No clock second is -1, so the next update that finds the text active writes it without waiting
  // for the second to change.
  written_second_ = -1;
  OnUpdate();
}

// The threshold that the count climbs to is in view as the panel opens, once the cells are laid.
Routine UpActivityUI::ScrollToCurrent(int current) {
  co_await NextFrame();
  unit_parent_->ScrollToStart();
  unit_parent_->ScrollTo(*units_[current]->GetObject().Get<RectTransform>());
}

void UpActivityUI::OnUpdate() {
  if (!remain_time_->GetObject().Active()) return;
  const DateTime now = TimeManager::Instance().GetServerDateTime();
  if (now.WholeSeconds() == written_second_) return;
  written_second_ = now.WholeSeconds();
  remain_time_->SetContent(info_.DuringRemainTime());
}

void UpActivityUI::OnCloseButtonClick() {
  PlayClickSound();
  Close();
}

}  // namespace doorstep
