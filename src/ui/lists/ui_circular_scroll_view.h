#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/scroll_view.h"
#include "ui/lists/pool_recyclable.h"

namespace doorstep {

enum class e_Direction { Horizontal = 0, Vertical = 1 };

// Makes a scroll view into a list or grid of any length that holds objects only for the cells in
// view. They are clones of a model, named by their index, and filled in by a callback:
//
//   list_->Init<BedCell>([this](BedCell& cell, int index) { cell.Show(beds_[index]); });
//   list_->ShowList(beds_.size());
//
// Cells are bound late in the frame, and only one new object is made in each. With canAutoScroll
// the list repeats endlessly, and drifts when left alone.
//
// Places are kept as distances from the list's start, which makes both directions the same.
class UICircularScrollView : public PoolRecyclable, public DragHandler {
 public:
  std::function<void(Ref<Object> cell, int index)> refresh_item_call_back;
  // Just before a cell goes idle; the index is always -1.
  std::function<void(Ref<Object> cell, int index)> remove_item_call_back;
  // These two count cells from 1. No model, or a negative length, means the usual one.
  std::function<Ref<Object>(int number)> func_get_cell_template;
  std::function<float(int number)> get_item_adapting_size;
  // Told whether there is much more to see before the view, and after it.
  std::function<void(bool)> show_top_tip_call_back;
  std::function<void(bool)> show_bottom_tip_call_back;
  // A vertical list was pulled well past that end and let go.
  Signal<> on_release_top_callback;
  Signal<> on_release_down_callback;

  // Drops the callbacks that DisposeAll drops, so set them afterwards.
  virtual void Init();
  template <class Cell, class Refresh>
  void Init(Refresh refresh) {
    Init();
    refresh_item_call_back = [refresh](Ref<Object> cell, int index) {
      refresh(*cell->Get<Cell>(), index);
    };
  }
  // Drops the callbacks that give a cell its content, model and length.
  virtual void DisposeAll();

  // Every cell in view is filled in afresh. It jumps only if the count has changed.
  virtual void ShowList(int num, bool jump_start = false);
  virtual void Clear() { ShowList(0, false); }
  void AddItems(int total_count);
  void InsertItems(int pos_idx, int insert_count);
  // Counts cells from 1.
  void OneCellSizeChanged(int number, float size);

  void Jump2Start();
  void Jump2SpecificItem(int index);
  // Towards the list's end.
  void MoveContent(float offset) { SetScrolled(Scrolled() + offset); }

  int Count() const { return static_cast<int>(cell_infos_.size()); }
  // The object that shows this cell just now, if any.
  Ref<Object> CellAt(int index) const { return Has(index) ? cell_infos_[index].obj : nullptr; }
  // Where the content lies when this cell is at the view's start.
  Vec2 GetSpecificCellPos(int index) const;
  bool IsShowingLastItem() const;
  bool IsLargeEnough() const;

  void SetPoolsObj(Ref<Object> cell) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  struct CellInfo {
    float start = 0;
    float item_size = 0;
    Ref<Object> obj;
    int page_idx = 0;  // Which copy of a looping list it is shown in.
  };

  void OnDisable() override { is_drag_ = false; }
  void OnDestroy() override { DisposeAll(); }
  // The per-frame step.
  virtual void Advance();
  // A looping list has jumped by a whole copy, and its cells have moved by `offset` to hide it.
  virtual void OnCheckItemOutRangeEnd(Vec2 /*offset*/) {}
  virtual void OnClickCell(Ref<Object> /*cell*/) {}
  virtual void OnLayoutChanged() {}

  bool Has(int index) const { return index >= 0 && index < Count(); }
  bool Loops() const { return can_auto_scroll_ && IsLargeEnough(); }
  Axis Along() const { return direction_ == e_Direction::Vertical ? kVertical : kHorizontal; }
  // The way that the content moves as the view goes towards the list's end.
  Vec2 Forward() const { return Along() == kVertical ? Vec2(0, 1) : Vec2(-1, 0); }
  float Scrolled() const;
  void SetScrolled(float distance);
  float StartOf(int index) const;
  bool IsOutRange(int index) const;
  void CheckItemIsOutRangeForAutoScroll();

  Child<ScrollView> scroll_rect_{this, "."};
  Value<bool> can_auto_scroll_{this, "canAutoScroll"};
  Value<float> auto_scroll_speed_{this, "autoScrollSpeed", 50};
  Value<float> spacing_{this, "spacing"};
  std::vector<CellInfo> cell_infos_;
  bool is_drag_ = false;

 private:
  void Load(const Attributes& attributes) override;
  void OnEnable() override { resized_ = true; }
  void OnUpdate() override;
  void OnLateUpdate() override;

  Axis Across() const { return Along() == kVertical ? kHorizontal : kVertical; }
  float ViewLength() const { return scroll_rect_->Viewport().Size()[Along()]; }
  bool Adapts() const { return adapting_size_ && get_item_adapting_size; }

  void PrepareView();
  Vec2 MeasureCell(Object& model);
  void FitToView();
  void LayOutFrom(int first, int first_unmeasured, int end_unmeasured);
  void UpdateContentSize();
  void ScrollRectListener();
  void UpdateTips();

  void Wrap();
  void CheckItemIsOutRange();
  void FindCellsInRange(int copy);
  bool Bind(int index);
  void Place(int index);
  void Unbind(CellInfo& cell);
  void UnbindAll();

  // With no `cell`, the model is the first child of "Models".
  Link<Object> cell_template_{this, "cell"};
  OptionalChild<Object> models_{this, "Models"};
  Value<int> row_{this, "perLine", 1};
  Value<bool> adapting_size_{this, "adaptingSize"};
  Value<bool> inverse_{this, "inverse"};
  Value<float> show_tip_offset_{this, "showTipOffset", 200};
  e_Direction direction_ = e_Direction::Vertical;

  Vec2 cell_size_{0};
  Vec2 measured_view_{0};
  float list_length_ = 0;  // Of one copy.
  int max_count_ = -1;
  std::vector<int> in_range_idx_list_;
  std::vector<int> last_in_range_;  // No other cell has an object.
  bool is_inited_ = false;
  bool resized_ = false;
  bool dirty_ = false;
  bool auto_scrolling_ = false;
};

}  // namespace doorstep
