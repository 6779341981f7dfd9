#pragma once

#include <array>
#include <vector>

#include "decoration/panels/furniture_retrieval.h"
#include "decoration/panels/scheme_item_ui.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/parts.h"
#include "ui/framework/panel.h"

namespace doorstep {

// One piece in the backpack's page. Dragging it out hands the piece to the editor, which takes it
// from the backpack only once it is put down.
class BackpackItem final : public UIItemBase, public PressHandler, public DragHandler {
 public:
  void InitBackpackItem(int item_id, int count);
  int ItemId() const { return item_id_; }

  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerExit(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnItemClick();

 private:
  void OnCreate() override;

  Child<Image> bg_{this, "bg"};
  Child<Image> furniture_icon_{this, "FurnitureIcon"};
  Child<Text> furniture_count_{this, "FurnitureCount"};
  int item_id_ = 0;
  int count_ = 0;
  bool pressed_ = false;
};

// The backpack along the bottom of a decoration scene: the pieces held, eight to a page, under four
// tabs, and in the house a fifth with the room's scheme slots; above it the editor's three tools
// (the hammer, the grid and the furniture's visibility). It folds away while a piece is carried.
// Its tab and page are remembered for the run.
class BackpackUI final : public ABaseSingletonFloatCanvas<BackpackUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BackpackUI"};
  static constexpr int _displayCountInPage = 8;

  enum class TabType { Furniture, Base, Decorate, Friend, Scheme };
  enum class ToolImageType { DestroyHammer, GridShow, FurnitureShow, MaxToolCount };
  struct ItemData {
    int id = 0;
    int count = 0;
  };

  void Init(bool need_scheme);
  void RefreshBackpackItems(bool is_init_tab);
  void RefreshPageInfo();
  void RefreshFurnitureOnConditionChange() { RefreshBackpackItems(false); }
  void SetIgnoreRefreshItems(bool ignore) { ignore_refresh_items_ = ignore; }
  void GetSelectTabAndPage(int& select_tab, int& select_page) const;

  // The scheme tab: adds the cells still missing, and marks the one in use.
  void RefreshSchemeItems();
  void RefreshCurSchemeItem(Ref<SchemeItemUI> item);
  // Opens the rename view for a slot, with an empty field.
  void ChangeSchemeName(Ref<SchemeItemUI> scheme_item);
  void OnChangeSchemeNameClick();
  void CloseChangeNameObj();
  const std::vector<Ref<SchemeItemUI>>& SchemeItems() const { return scheme_cells_; }

  void FoldUI();
  void UnFoldUI();
  // The editor's step of each frame while the panel is open: the hammer takes the pressed piece
  // away on the release, before the editor lets the press go.
  void OnEditorUpdate();
  // The editor starts placing: the hammer goes off and the grid's tool follows the grid.
  void ExitEditorMode();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override;

  void OnTabClick(TabType tab);
  void OnFurnitureTabClick() { OnTabClick(TabType::Furniture); }
  void OnBaseTabClick() { OnTabClick(TabType::Base); }
  void OnDecorationTabClick() { OnTabClick(TabType::Decorate); }
  void OnFriendTabClick() { OnTabClick(TabType::Friend); }
  void OnSchemeTabClick() { OnTabClick(TabType::Scheme); }
  void OnPrePageBtnClick();
  void OnNextPageBtnClick();
  void OnDestroyHammerButtonClick();
  void OnGridShowButtonClick();
  void OnFurnitureButtonClick();
  void OnClearAllFurnitureBtnClick();
  void OnTestButtonClick();

  TabType CurTab() const { return cur_tab_; }
  int CurPage() const { return cur_page_; }
  int PageCount() const { return page_count_; }
  const std::vector<ItemData>& Items() const { return items_; }
  bool IsDestroyMode() const { return destroy_mode_; }
  bool IsToolButtonSelect(ToolImageType tool) const;

 private:
  void OnCreate() override;
  void RefreshTab(TabType tab);
  void RefreshUI();
  void RefreshItemDisplay();
  void InitTabAndPageInfo();
  void ChangeButtonImage(ToolImageType tool, bool is_repeat);
  void TurnOffDestroyMode();
  void SyncGridShowMode();
  bool Keeps(int furniture_id, TabType tab) const;

  Child<RectTransform> root_bg_{this, "RootBg"};
  Child<RectTransform> tool_top_bg_{this, "ToolTopBg"};
  Child<Object> furniture_part_{this, "FurniturePart"};
  Child<Object> scheme_part_{this, "SchemePart"};
  Child<RectTransform> scheme_content_rect_{this, "SchemeContentRect"};
  Child<SchemeItemUI> scheme_item_prefab_{this, "SchemeItemPrefab"};
  Child<Object> scheme_change_name_obj_{this, "SchemeChangeNameObj"};
  Child<InputField> scheme_name_field_{this, "SchemeNameField"};
  Child<Object> backpack_item_parent_{this, "BackpackItemParent"};
  Child<BackpackItem> backpack_item_prefab_{this, "BackpackItemPrefab"};
  Child<Button> pre_page_btn_{this, "PrePageBtn"};
  Child<Button> next_page_btn_{this, "NextPageBtn"};
  Child<Text> page_info_{this, "PageInfo"};
  Child<Object> empty_tip_{this, "EmptyTip"};
  Child<Object> retrieval_empty_tip_{this, "RetrievalEmptyTip"};
  Child<FurnitureRetrievalModule> retrieval_module_{this, "RetrievalModule"};
  Child<Object> test_for_prosperity_level_{this, "TestForProsperityLevel"};
  Child<InputField> test_input_prosperity_level_{this, "TestForProsperityLevel/Field"};

  std::vector<Ref<BackpackItem>> cells_;
  // Switched-off cells bound to the pages beside this one and to the other tabs' first pages, so
  // that their icons are drawn ahead and a page turn or a tab finds them ready.
  std::vector<Ref<BackpackItem>> ahead_;
  std::vector<ItemData> other_tabs_;
  std::vector<ItemData> items_;
  std::vector<Ref<SchemeItemUI>> scheme_cells_;
  Ref<SchemeItemUI> cur_scheme_item_, renaming_item_;
  int landlord_id_ = 0;
  std::array<Ref<Image>, 3> tool_icons_;
  Color selected_color_{1, 1, 1, 1};
  Color unselected_color_{1, 1, 1, 1};
  TabType cur_tab_ = TabType::Furniture;
  int cur_page_ = 0;
  int page_count_ = 0;
  float fold_offset_ = 0;
  bool need_scheme_ = false;
  bool destroy_mode_ = false;
  bool ignore_refresh_items_ = false;
};

}  // namespace doorstep
