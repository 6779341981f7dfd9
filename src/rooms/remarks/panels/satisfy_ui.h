#pragma once

#include <vector>

#include "rooms/remarks/panels/talking_comment_item.h"

namespace doorstep {

class ScrollView;

// The district's satisfaction and the bonus that it earns, over the comments that it comes from,
// newest last. Tabs and a filter narrow the list by zone and by sign.
class SatisfyUI final : public ABaseSingletonFloatCanvas<SatisfyUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SatisfyUI"};

  void InitUI();
  void RefreshAllUI();

  void OnToggleBtnClick(ZoneTab tab);
  void OnFilterBtnClick();
  void OnFilterToggleBtnClick(CommentFilter filter);
  void OnClickCloseButton() { OnCloseButtonClick(); }
  void OnPhysicsExitClick() override;

 private:
  void OnCreate() override;
  void RefreshCommentUI();
  void RefreshSatisfyUI();
  void ShowCommentItemVisibleState();
  void ScrollToNewest();
  void FitWholeRows();

  Child<Text> total_satisfy_text_{this, "Average"};
  Child<Image> total_satisfy_progress_{this, "Progress/Fill"};
  Child<Image> face_{this, "Mood"};
  Child<Text> satisfy_describe_text_{this, "Bonus"};
  Child<Text> total_positive_comment_count_{this, "Praise"};
  Child<Text> total_pet_positive_comment_count_{this, "PetPraise"};
  Children<ZoneToggleBtn> toggle_btns_{this, "ZoneTabs"};
  Child<Button> filter_button_{this, "Filter"};
  Child<Text> filter_label_{this, "Filter/Label"};
  Child<Object> filter_go_{this, "FilterMenu"};
  Child<ScrollView> renter_scroll_rect_{this, "Comments"};
  Child<Object> empty_tip_{this, "EmptyTip"};

  ZoneTab cur_tab_type_ = ZoneTab::Total;
  CommentFilter cur_filter_type_ = CommentFilter::All;
  std::vector<Ref<TalkingCommentItem>> talking_comment_item_list_;
};

}  // namespace doorstep
