// The pool: every shopkeeper the draw can give, by stage, with each stage's share of the draws and
// a mark on those the player holds.
#pragma once

#include <vector>

#include "facilities/shopkeepers/panels/leader_cards.h"
#include "ui/framework/panel.h"

namespace doorstep {

class AreaLeaderPoolItem;

class LeaderPoolItem final : public LeaderCard {
 public:
  void InitItem(int id, Ref<AreaLeaderPoolItem> area);
  void Refresh();
  int LeaderId() const { return mLeaderId; }

 private:
  void OnCreate() override;
  void OnItemClick();
  Child<Button> button_{this, "."};
  Child<Text> rate_{this, "Rate"};
  Child<Object> got_{this, "Got"};
  int mLeaderId = 0;
  Ref<AreaLeaderPoolItem> mArea;
};

class AreaLeaderPoolItem final : public UIItemBase {
 public:
  void Init(ELeaderStage stage);
  ELeaderStage Stage() const { return stage_; }
  const std::vector<int>& AreaLeaderList() const { return area_leader_list_; }

 private:
  Child<Text> area_name_for_pool_{this, "AreaNameForPool"};
  Child<Text> rate_text_for_pool_{this, "RateTextForPool"};
  Child<Object> leader_pool_item_root_{this, "LeaderPoolItemRoot"};
  Child<Object> leader_pool_item_{this, "Models/LeaderPoolItem"};
  // The stage's name in its colour, by stage - 1, as six hexadecimal digits.
  Value<std::vector<std::string>> name_colors_{this, "NameColors"};
  ELeaderStage stage_ = ELeaderStage::None;
  std::vector<int> area_leader_list_;
};

class LeaderPoolUI final : public ABaseSingletonFloatCanvas<LeaderPoolUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/LeaderPoolUI"};
  static void OpenUI();
  void RefreshPanel();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void RefreshLeaderArea(ELeaderStage stage);

  Child<Object> area_leader_pool_root_{this, "AreaLeaderPoolRoot/Content"};
  Child<Object> area_leader_pool_item_{this, "Models/AreaLeaderPoolItem"};
  bool is_built_ = false;
};

// A stage's share of the draws, in per cent, from the Global row.
int LeaderStageRate(ELeaderStage stage);

}  // namespace doorstep
