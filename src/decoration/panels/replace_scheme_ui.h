#pragma once

#include <vector>

#include "decoration/panels/scheme_item_ui.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "tables/building_system_scheme.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The choice of the slot that a ready-made scheme replaces, and its fee. The slots can be bought
// here too; three to a page.
class ReplaceSchemeUI final : public ABaseSingletonFloatCanvas<ReplaceSchemeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ReplaceSchemeUI"};

  void Init(int scheme_id);
  void RefreshSchemeItems();
  void InitTabAndPageInfo();
  void RefreshPageInfo();
  void RefreshCurSchemeItem(Ref<SchemeItemUI> item);
  void ShowComfirmDecoration(int scheme_idx);
  void OnCloseComfirmDecorationClick();
  void OnComfirmDecorationClick();
  void OnCloseButtonClick() override;
  void OnPrePageBtnClick();
  void OnNextPageBtnClick();

  int CurPage() const { return cur_page_; }
  int TotalPage() const { return cur_total_page_; }
  const std::vector<Ref<SchemeItemUI>>& SchemeItems() const { return scheme_item_ui_list_; }

 private:
  void OnCreate() override;
  int NeedDecoration() const { return scheme_cfg_ ? scheme_cfg_.NeedDecoration() : 0; }

  Child<Text> scheme_name_{this, "SchemeName"};
  Child<Image> scheme_icon_{this, "SchemeIcon"};
  Child<Button> pre_page_btn_{this, "PrePageBtn"};
  Child<Button> next_page_btn_{this, "NextPageBtn"};
  Child<Text> page_info_{this, "PageInfo"};
  Child<SchemeItemUI> scheme_item_prefab_{this, "SchemeItemPrefab"};
  Child<RectTransform> scheme_content_rect_{this, "SchemeContentRect"};
  Child<Object> confirm_decoration_{this, "ConfirmDecoration"};
  Child<Text> decoration_coin_{this, "DecorationCoin"};
  Child<Button> comfirm_decoration_btn_{this, "ComfirmDecorationBtn"};

  int cur_page_ = 1;
  int cur_total_page_ = 1;
  BuildingSystemSchemeRow scheme_cfg_;
  int decorate_landlord_id_ = 0;
  Ref<SchemeItemUI> cur_scheme_item_;
  std::vector<Ref<SchemeItemUI>> scheme_item_ui_list_;
  int use_scheme_idx_ = 0;
};

// Puts a ready-made scheme's layout into one slot of its room and makes it the slot in use, taking
// the fee from the decoration coins as it starts. The saved game takes none of it until all of it
// is done: a game that ends on the way still has the fee and the old layout. In the room on show it
// clears the scene first and places the new layout after.
Routine ReplaceScheme(int scheme_id, int slot, int fee);

}  // namespace doorstep
