#pragma once

#include <vector>

#include "city/prosperity/prosperity_level_info.h"
#include "ui/framework/panel.h"

namespace doorstep {

class NormalProsperityLevelItem;
class SpecialProsperityLevelItem;

// One condition of a level not yet reached, with how far the player has come, and help to go on.
class ProsperityLevelConditionItem final : public UIItemBase {
 public:
  // Returns the condition's per cent, not held to 100.
  int InitItem(const ProsperityLevelCondition& condition, eProsperityCondition type);

 private:
  void OnCreate() override;
  void OnHelpClick();

  Child<Text> description_{this, "Description"};
  Child<Text> number_{this, "Number"};
  Child<Button> help_{this, "Help"};
  Child<Object> finished_{this, "Finished"};
  eProsperityCondition condition_type_{};
};

// A page of ProsperityLevelUI: what a level unlocks and, until it is reached, what it asks for.
class ProsperityLevelPage final : public UIItemBase {
 public:
  // A negative level is the page that promises more levels to come.
  void Init(int level);

 private:
  template <class Cell>
  Ref<Cell> NextCell(std::vector<Ref<Cell>>& pool, int& used, Ref<Cell> model);
  void ShowConditions(const ProsperityLevelInfo& info, const ProsperityLevelInfo* previous);

  Child<Text> level_{this, "Level"};
  Child<Text> tip_{this, "Tip"};
  Child<Object> items_part_{this, "Items"};
  Child<Object> coming_part_{this, "Coming"};
  Child<Object> finished_{this, "Finished"};
  Child<Object> conditions_part_{this, "Conditions"};
  Child<Object> empty_{this, "Empty"};
  Child<Text> progress_text_{this, "Conditions/Progress/Value"};
  Child<Image> progress_bar_{this, "Conditions/Progress/Fill"};
  Child<NormalProsperityLevelItem> normal_model_{this, "Normal/Model"};
  Child<SpecialProsperityLevelItem> special_model_{this, "Special/Model"};
  Child<ProsperityLevelConditionItem> condition_model_{this, "Conditions/List/Model"};

  int page_level_ = 0;
  int current_level_ = 0;
  int normal_used_ = 0;
  int special_used_ = 0;
  int conditions_used_ = 0;
  std::vector<Ref<NormalProsperityLevelItem>> normal_pool_;
  std::vector<Ref<SpecialProsperityLevelItem>> special_pool_;
  std::vector<Ref<ProsperityLevelConditionItem>> condition_pool_;
};

}  // namespace doorstep
