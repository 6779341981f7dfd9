// The book's shopkeeper page: every shopkeeper by stage, which of them the player holds, at which
// level and whether they work.
#pragma once

#include <string_view>
#include <vector>

#include "facilities/shopkeepers/panels/leader_cards.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Declared ahead because the two item classes refer to each other: a cell keeps a reference to its
// area, and the area keeps a list of its cells.
class AreaLeaderCollectionItem;
class CollectionUI;

// One shopkeeper's cell. It has two branches, UnlockState and LockState. The state text lies
// beneath the first and the lock's images beneath the second, so each belongs to its branch.
class LeaderCollectionItem final : public LeaderCard {
 public:
  void InitItem(int id, Ref<AreaLeaderCollectionItem> area, bool is_display_all_level);
  void RefreshLeader();
  void OnItemClick();
  int LeaderId() const { return m_leader_id_; }

 private:
  void OnCreate() override;
  void RefreshStateText(bool is_not_work);

  Child<Button> button_{this, "."};
  Child<Object> unlock_state_{this, "UnlockState"};
  Child<Object> lock_state_{this, "LockState"};
  Child<Image> lock_body_icon_{this, "LockState/LockBodyIcon"};
  Child<Image> lock_classify_{this, "LockState/LockClassify"};
  Child<Text> text_state_{this, "UnlockState/TextState"};
  // LeaderId() returns this unchanged, so a cell that has not been given a shopkeeper yet answers
  // -1.
  int m_leader_id_ = -1;
  // Held as a member because RefreshLeader() takes no arguments.
  bool m_is_display_all_level_ = false;
  Ref<AreaLeaderCollectionItem> m_area_;
};

// One stage's block of the page. It holds the stage, the ids of its shopkeepers and the cells, so
// a caller can reach a single cell through Find() or refresh by id through RefreshLeaderUI().
class AreaLeaderCollectionItem final : public UIItemBase {
 public:
  void Init(ELeaderStage stage, bool is_display_all_level);
  void RefreshLeaderUI(int leader_id);
  ELeaderStage Stage() const { return stage_; }
  const std::vector<int>& AreaLeaderList() const { return area_leader_list_; }
  Ref<LeaderCollectionItem> Find(std::string_view name) const;

 private:
  Child<Text> area_name_{this, "AreaName"};
  Child<Object> leader_collection_item_root_{this, "LeaderCollectionItemRoot"};
  Child<Object> leader_collection_item_{this, "Models/LeaderCollectionItem"};
  // Five unless the object's own attribute gives another number.
  Value<int> columns_{this, "columns", 5};
  // Stage() answers None until a stage has been set.
  ELeaderStage stage_ = ELeaderStage::None;
  std::vector<int> area_leader_list_;
  std::vector<Ref<LeaderCollectionItem>> leader_item_list_;
};

// The page itself, which holds the stage blocks; those in turn hold the cells.
class LeaderCollectionView final : public UIItemBase {
 public:
  void InitPanel(Ref<CollectionUI> collection_ui, bool is_refresh_panel, bool is_display_all_level);
  void RefreshPanel(bool is_display_all_level);
  // The tutorial's tap on a cell, by its name: the stage's and the shopkeeper's id.
  void ClickLeader(std::string_view name) const;

 private:
  void ShowUnlockContent();
  void RefreshLeaderArea(ELeaderStage stage, bool is_display_all_level);

  Child<Object> area_leader_collection_root_{this, "ScrollRect/Content"};
  // There are two models for a stage's block, this one and the small one below.
  Child<Object> area_leader_collection_item_{this, "Models/AreaLeaderCollectionItem"};
  Child<Object> area_leader_collection_small_item_{this, "Models/AreaLeaderCollectionSmallItem"};
  Child<Object> lock_content_{this, "LockContent"};
  Child<Text> lock_text_{this, "LockContent/LockText"};
  Ref<CollectionUI> m_parent_script_;
  std::vector<Ref<AreaLeaderCollectionItem>> leader_collection_item_list_;
};

}  // namespace doorstep
