/*
 * Fills one page of the prosperity panel with the unlocks of a level and, while it is locked, the
 * conditions for reaching it. Init takes cells from three pools through NextCell, which clones a
 * hidden template only when a pool runs short, and then hides the cells left over from an earlier
 * page. ShowConditions picks the conditions that apply; each row compares progress with target and
 * returns a percentage, and these together drive the progress bar.
 */
#include "city/prosperity/panels/prosperity_level_page.h"

#include "city/prosperity/panels/prosperity_level_helper_ui.h"
#include "city/prosperity/panels/prosperity_level_items.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "city/prosperity/prosperity_unlocks.h"
#include "core/lc_helper.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "tables/prosperity_level.h"
#include "tables/scene.h"

namespace doorstep {

REGISTER_COMPONENT(ProsperityLevelConditionItem);
REGISTER_COMPONENT(ProsperityLevelPage);

namespace {

// Short of the target in red, met in dark brown.
std::string Measure(std::string_view value, std::string_view target, bool met) {
  // Only the value is coloured: 3 of 5 gives a red 3 followed by a plain /5.
  return Format(met ? "<color=#5D4810>{0}</color>/{1}" : "<color=#e84343>{0}</color>/{1}", value,
                target);
}

}  // namespace

void ProsperityLevelConditionItem::OnCreate() {
  help_->OnClick(this, &ProsperityLevelConditionItem::OnHelpClick);
}

void ProsperityLevelConditionItem::OnHelpClick() {
  ProsperityLevelHelperUI::Instance()->InitUI(condition_type_);
}

int ProsperityLevelConditionItem::InitItem(const ProsperityLevelCondition& condition,
                                           eProsperityCondition type) {
  condition_type_ = type;
  help_->SetActive(false);
  finished_->SetActive(false);
  // An OpenZone row always reads 0/1 and counts as 0 towards the page's progress. A district's
  // name is preferred to the zone's; with neither, the cell keeps its old texts.
  if (type == eProsperityCondition::OpenZone) {
    std::string name;
    if (condition.belong_scene_id > 0) {
      name = LC_Helper::GetSceneName(condition.belong_scene_id);
    } else if (const SceneRow zone = SceneReps().GetByPK(condition.belong_zone_id)) {
      name = Tr(zone.ZoneBuildingName());
    } else {
      return 0;
    }
    description_->SetContent(Tr("ProsperityLevelUI_Condition", name));
    number_->SetContent(Measure("0", "1", false));
    help_->SetActive(true);
    return 0;
  }

  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  // Progress is read for the player's present level, whichever page is being shown; only the zone
  // comes from the condition.
  const ProsperityProgress have = prosperity->GetTargetLevelProsperityProgressInfo(
      prosperity->CurProsperityLevel(), condition.belong_zone_id);
  int value = 0;
  int target = 0;
  if (type == eProsperityCondition::AverageRoomCompletion) {
    target = condition.average_room_completion;
    // Passes the number of rooms the condition asks for, not the number the player has.
    value = ProsperityLevelManager::GetAverageComplete(have.completions, condition.zone_room_count);
    description_->SetContent(Tr("ProsperityLevelUI_Condition3"));
    number_->SetContent(Measure(ToString(value) + "%", ToString(target) + "%", value >= target));
  } else {
    const SceneRow zone = SceneReps().GetByPK(condition.belong_zone_id);
    if (!zone) return 0;
    const bool rooms = type == eProsperityCondition::RoomCount;
    value = rooms ? have.room_count : have.pet_comments;
    target = rooms ? condition.zone_room_count : condition.pet_positive_comment;
    description_->SetContent(
        Tr(rooms ? "ProsperityLevelUI_Condition2" : "ProsperityLevelUI_Condition4",
           Tr(zone.ZoneBuildingName())));
    number_->SetContent(Measure(ToString(value), ToString(target), value >= target));
  }
  // Exactly one of the two marks shows, and reaching the target counts as met: for a target of 10,
  // 9 shows the help button and 10 the finished mark.
  help_->SetActive(value < target);
  finished_->SetActive(value >= target);
  return ProsperityConditionPercent(value, target);
}

template <class Cell>
Ref<Cell> ProsperityLevelPage::NextCell(std::vector<Ref<Cell>>& pool, int& used, Ref<Cell> model) {
  // The used count is both the index of the next free cell and the number handed out, so Init must
  // reset it before filling a page. With 3 cells pooled and 3 used, the next call clones a fourth.
  Ref<Cell> cell;
  if (used < static_cast<int>(pool.size())) {
    cell = pool[used];
  } else {
    cell = Clone(model, model->GetObject().Parent());
    // The unlock cells set their own scale in InitItem, but condition cells do not and rely on
    // this one.
    cell->GetObject().SetLocalScale(1);
    pool.push_back(cell);
  }
  // Needed for new clones too, as Init has hidden the template they are copied from.
  cell->SetActive(true);
  ++used;
  return cell;
}

void ProsperityLevelPage::Init(int level) {
  page_level_ = level;
  normal_used_ = special_used_ = conditions_used_ = 0;
  normal_model_->SetActive(false);
  special_model_->SetActive(false);
  condition_model_->SetActive(false);
  // Level 0 hides the templates and leaves everything else on the page as it was. A negative level
  // stands for the page after the last one.
  if (level == 0) return;
  if (level < 0) {
    const int count = ProsperityLevelReps().Count();
    level_->SetContent(ToString(count));
    tip_->SetContent(Tr("ProsperityLevelUI_Top", count));
    items_part_->SetActive(false);
    finished_->SetActive(false);
    conditions_part_->SetActive(false);
    coming_part_->SetActive(true);
    return;
  }

  items_part_->SetActive(true);
  coming_part_->SetActive(false);
  Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
  current_level_ = prosperity->CurProsperityLevel();
  const ProsperityLevelInfo* info = prosperity->GetProsperityLevelInfo(level);
  const ProsperityLevelInfo* previous = prosperity->GetProsperityLevelInfo(level - 1);
  const bool locked = current_level_ < level;
  if (info) {
    // The page of level 5 is headed 4, while its tip names 5; it stays locked until the present
    // level reaches 5.
    level_->SetContent(ToString(level - 1));
    tip_->SetContent(Tr("ProsperityLevelUI_CanLock", level));
    for (const ProsperityUnlock& unlock : NormalUnlocksOf(*info)) {
      NextCell(normal_pool_, normal_used_, normal_model_)
          ->InitItem(unlock.id, unlock.type, locked, 0.9f, true);
    }
    for (const ProsperityUnlock& unlock : SpecialUnlocksOf(*info)) {
      NextCell(special_pool_, special_used_, special_model_)
          ->InitItem(unlock.id, unlock.type, locked, 0.95f);
    }
    if (locked) ShowConditions(*info, previous);
  }
  // Runs even when the level has no entry, or cells of the earlier page would remain. If that page
  // used 6 cells and this one 4, cells 4 and 5 are hidden.
  for (size_t i = normal_used_; i < normal_pool_.size(); ++i) normal_pool_[i]->SetActive(false);
  for (size_t i = special_used_; i < special_pool_.size(); ++i) special_pool_[i]->SetActive(false);
  for (size_t i = conditions_used_; i < condition_pool_.size(); ++i) {
    condition_pool_[i]->SetActive(false);
  }
  finished_->SetActive(!locked);
  conditions_part_->SetActive(locked);
  empty_->SetActive(normal_used_ == 0 && special_used_ == 0);
}

void ProsperityLevelPage::ShowConditions(const ProsperityLevelInfo& info,
                                         const ProsperityLevelInfo* previous) {
  using enum eProsperityCondition;
  const ProsperityLevelCondition& condition = info.condition;
  std::vector<eProsperityCondition> rows;
  if (condition.zone_room_count > 0) rows.push_back(RoomCount);
  if (condition.average_room_completion > 0) rows.push_back(AverageRoomCompletion);
  // A zone has to be opened only where it differs from the previous level's; with no previous
  // entry there is no such row.
  if (previous && previous->condition.belong_zone_id != condition.belong_zone_id) {
    rows.push_back(OpenZone);
  }
  if (condition.pet_positive_comment > 0) rows.push_back(PetPositiveComment);
  std::vector<int> percents;
  for (eProsperityCondition type : rows) {
    percents.push_back(
        NextCell(condition_pool_, conditions_used_, condition_model_)->InitItem(condition, type));
  }
  const int progress = ProsperityPageProgress(percents);
  progress_text_->SetContent(ToString(progress) + "%");
  // Dividing by a float keeps the fraction: 45 fills 0.45 of the bar, where integer division would
  // give 0.
  progress_bar_->SetFillAmount(progress / 100.f);
}

}  // namespace doorstep
