#pragma once

#include <array>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/parts.h"
#include "tables/building_system_furniture.h"
#include "ui/framework/panel.h"

namespace doorstep {

class FurnitureRetrievalModule;
class FurnitureRetrievalUI;

// A list keeps a piece whose type is the chosen one (0: any) and whose tags hold every chosen tag.
bool PassesRetrieval(int furniture_type, std::span<const int> tags,
                     const BuildingSystemFurnitureRow& furniture);

// A furniture type or tag as a chip: to choose in the filter dialog, to remove from a list's filter
// bar, or only to read in a description.
class TagTypeItem final : public UIItemBase {
 public:
  void InitChooseItem(Ref<FurnitureRetrievalUI> retrieval_ui, bool is_type, int id);
  void InitModuleItem(bool is_type, int id, Ref<FurnitureRetrievalModule> retrieval_module);
  void InitShowItem(bool is_type, int id);
  void SetToggleGroup(Ref<ToggleGroup> group) { tag_type_toggle_->SetGroup(std::move(group)); }
  void OnClearButtonClick();
  void OnToggleButtonClick(bool is_on);

  bool IsType() const { return b_type_; }
  int ItemId() const { return item_id_; }
  bool IsOn() const { return tag_type_toggle_->IsOn(); }
  void SetOn(bool on) { tag_type_toggle_->SetOn(on); }

 private:
  void OnCreate() override;
  void Fill(bool is_type, int id);
  void ShowTick(bool shown);

  Child<Toggle> tag_type_toggle_{this, "TagTypeToggle"};
  Child<Text> name_text_{this, "TagTypeToggle/NameText"};
  Child<Object> type_bg_{this, "TagTypeToggle/TypeBg"};
  Child<Image> clear_btn_{this, "TagTypeToggle/ClearBtn"};
  Child<Object> select_gou_{this, "TagTypeToggle/Tick/SelectGou"};
  Color name_color_ = Color::Rgb(0xa39e87);
  Color clear_btn_color_ = Color::Rgb(0xc8c6b4);
  bool b_type_ = false;
  int item_id_ = 0;
  Ref<FurnitureRetrievalUI> retrieval_ui_;
  Ref<FurnitureRetrievalModule> retrieval_module_;
  bool b_init_ = false;
};

// The filter bar of a list panel: its chosen type and tags as chips, or the button that opens the
// dialog while none is chosen. Every refresh tells the list, which filters itself again.
class FurnitureRetrievalModule final : public Component {
 public:
  int SelectFurnitureType() const { return select_furniture_type_; }
  std::vector<int>& SelectfurnitureTagList() { return select_furniture_tag_list_; }
  const std::vector<int>& SelectfurnitureTagList() const { return select_furniture_tag_list_; }
  bool HasCondition() const {
    return select_furniture_type_ > 0 || !select_furniture_tag_list_.empty();
  }
  bool Passes(const BuildingSystemFurnitureRow& furniture) const {
    return PassesRetrieval(select_furniture_type_, select_furniture_tag_list_, furniture);
  }

  void SetOnConditionChangeCallback(Action callback) {
    on_condition_change_callback_ = std::move(callback);
  }
  void RefreshModule(int furniture_type, std::vector<int> furniture_tag_list);
  void SetSelectFurnitureType(int type) { select_furniture_type_ = type; }
  void AddSelectFurnitureTagList(int tag);
  void RemoveSelectFurnitureTagList(int tag);

  void OnOpenRetrievalUI();
  void OnClearAllButtonClick();

 private:
  void OnCreate() override;

  Child<Button> start_retrieval_{this, "StartRetrieval"};
  Child<Button> clear_all_{this, "ClearAll"};
  Child<Object> retrieval_layout_parent_{this, "RetrievalLayoutParent"};
  std::array<Ref<TagTypeItem>, 3> tag_type_item_array_;
  int select_furniture_type_ = 0;
  std::vector<int> select_furniture_tag_list_;
  Action on_condition_change_callback_;
};

// The filter dialog: every furniture type (one at most) and every tag (two at most). Confirm hands
// the choice to the bar; closing it any other way leaves no filter at all.
class FurnitureRetrievalUI final : public ABaseSingletonFloatCanvas<FurnitureRetrievalUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/FurnitureRetrievalUI"};
  static constexpr size_t kMaxTags = 2;

  void InitUI(int furniture_type, const std::vector<int>& furniture_tag_list,
              Ref<FurnitureRetrievalModule> module);
  int SelectFurnitureType() const { return select_furniture_type_; }
  const std::vector<int>& SelectfurnitureTagList() const { return select_furniture_tag_list_; }
  void SetSelectFurnitureType(int type);
  void AddSelectFurnitureTagList(int tag);
  void RemoveSelectFurnitureTagList(int tag);
  void AddItemToTagItemList(Ref<TagTypeItem> item);
  void RemoveItemFromTagItemList(Ref<TagTypeItem> item);
  void SetItemToTypeItem(Ref<TagTypeItem> item) { type_item_ = std::move(item); }
  void RefreshResetBtnState();

  void OnResetButtonClick();
  void OnConfirmButtonClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;

 private:
  void OnCreate() override;

  Child<Object> type_parent_{this, "TypeParent"};
  Child<Object> tag_parent_{this, "TagParent"};
  Child<TagTypeItem> tag_type_item_prefab_{this, "TagTypeItemPrefab"};
  Child<ToggleGroup> type_group_{this, "TypeParent"};
  Child<Button> reset_btn_{this, "ResetBtn"};
  int select_furniture_type_ = 0;
  std::vector<int> select_furniture_tag_list_;
  Ref<FurnitureRetrievalModule> module_;
  std::vector<Ref<TagTypeItem>> tag_item_list_;
  Ref<TagTypeItem> type_item_;
};

}  // namespace doorstep
