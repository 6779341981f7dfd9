#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/button.h"
#include "ui/lists/ui_circular_scroll_view.h"

namespace doorstep {

// A recycling list that always settles on a page, with a row of dots to say which. A page is the
// cell at the view's start. With canAutoScroll it loops, and turns by itself every autoScrollSpeed
// seconds.
class FlipPageCircularScrollView final : public UICircularScrollView {
 public:
  // Hears the page whenever it changes, and after every ShowList and SetToPageIndex.
  std::function<void(int page)> func_on_click_call_back;

  // Starts again from the first page.
  void ShowList(int num, bool jump_start = false) override;
  // An index past either end wraps round.
  void SetToPageIndex(int index, bool immediately = false);
  int NowIndex() const { return now_index_; }
  int AllPageCount() const { return all_page_count_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void Advance() override;
  void OnCheckItemOutRangeEnd(Vec2 offset) override { target_ -= glm::dot(offset, Forward()); }
  void OnLayoutChanged() override;

  void TurnTo(int page);
  void TurnByArrow(int direction);
  int GetNextIndex(int direction) const;
  int GetNearestIndex() const;
  bool HasDots() const;
  void MakeDots();
  void RefreshNavState(int selected);

  Value<int> one_page_count_{this, "onePageCount", 1};
  Value<float> slide_speed_{this, "slideSpeed", 5};
  // Settles on the nearest page, in place of the next one in the drag's direction.
  Value<bool> is_max_range_{this, "isMaxRange"};
  Value<bool> is_open_nav_icon_{this, "isOpenNavIcon", true};
  Value<float> nav_spacing_{this, "navSpacing", 5};
  Link<RectTransform> nav_normal_template_{this, "navNormal"};
  Link<RectTransform> nav_selected_template_{this, "navSelected"};
  Link<Object> obj_navigation_parent_{this, "navParent"};
  OptionalChild<Button> previous_{this, "Arrows/Previous"};
  OptionalChild<Button> next_{this, "Arrows/Next"};

  int all_page_count_ = 0;
  int now_index_ = 0;
  int last_show_index_ = 0;  // The page that the dots show.
  float target_ = 0;
  bool lerping_ = false;
  double last_auto_flip_time_ = 0;
  Vec2 last_pos_{0};
  std::vector<Ref<RectTransform>> nav_normal_trans_list_;
  Ref<RectTransform> nav_selected_trans_;
};

}  // namespace doorstep
