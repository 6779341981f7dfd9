#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/canvas/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"

namespace doorstep {

// The motion of a wheel: a column of equal items that coasts, never passes its ends, and comes to
// rest with one item in the middle. The items are clones of "Viewport/Content/Item", or of what
// `itemTemplate` names.
class ScrollWheel : public Component, public DragHandler {
 public:
  // Puts the middle item exactly in the middle, and reports a stop.
  void Reset();
  // Shows only the first items.
  void ResetItemCount(int count);

  bool IsScrolling() const { return co_centering_ || scroll_->Velocity() != Vec2(0); }
  float CurrentPos() const;
  int CurrentIndex();
  // As CurrentIndex last found it.
  int Index() const { return index_; }
  float StopPos() { return PosOf(CurrentIndex()); }
  void SetPos(float y) { scroll_->Content().SetAnchoredPosition({0, y}); }

  void OnBeginDrag(const PointerEvent&) override { co_centering_.Stop(); }
  void OnEndDrag(const PointerEvent&) override { co_centering_ = StartRoutine(Center()); }

 protected:
  const std::vector<Ref<Object>>& MakeItems(int count);
  // Once the items are filled in.
  void Measure(int default_idx);

  virtual bool WatchesItems() const = 0;
  // The rate is 0 in the middle and 1 at the view's edge.
  virtual void OnItemVisible(int index, float rate) = 0;
  virtual void OnCurrentItemChange(int index) = 0;
  virtual void OnStopAt(int index) = 0;

 private:
  void OnLateUpdate() override;
  Routine Center();
  float PosOf(int index) const { return pos_min_ + item_height_ * static_cast<float>(index); }

  Child<ScrollView> scroll_{this, "."};
  Link<Object> item_template_{this, "itemTemplate"};
  std::vector<Ref<Object>> items_;
  RoutineHandle co_centering_;
  float item_height_ = 1;  // With the gap.
  float viewport_height_ = 0;
  float pos_min_ = 0;
  int visible_count_ = 0;
  int count_ = 0;
  int index_ = 0;
  int last_current_idx_ = -1;
};

// A wheel with an item for each datum. A view is whatever the owner needs to reach an item.
template <class TView, class TData>
class UIElementScrollCenter : public ScrollWheel {
 public:
  using OnVisible = std::function<void(TView& view, float rate)>;
  using OnStop = std::function<void(int index, const TData& datum)>;

  // Heard only on a wheel that has an OnVisible.
  std::function<void(TView&)> on_current_item_change_action;

  void Init(std::vector<TData> data, const std::function<TView(Ref<Object>)>& init_view,
            const std::function<void(TView&, const TData&)>& set_value, OnVisible on_visible,
            OnStop on_stop, int default_idx = 0) {
    data_ = std::move(data);
    on_visible_ = std::move(on_visible);
    on_stop_ = std::move(on_stop);
    views_.clear();
    for (size_t i = 0; const Ref<Object>& item : MakeItems(static_cast<int>(data_.size()))) {
      set_value(views_.emplace_back(init_view(item)), data_[i++]);
    }
    Measure(default_idx);
  }

  const TData& GetItemData() { return data_.at(CurrentIndex()); }

 private:
  bool WatchesItems() const final { return static_cast<bool>(on_visible_); }
  void OnItemVisible(int index, float rate) final { on_visible_(views_[index], rate); }
  void OnCurrentItemChange(int index) final { Call(on_current_item_change_action, views_[index]); }
  void OnStopAt(int index) final { Call(on_stop_, index, data_[index]); }

  std::vector<TData> data_;
  std::vector<TView> views_;
  OnVisible on_visible_;
  OnStop on_stop_;
};

// A wheel of words, which shrink and fade away from the middle.
class UIElementScrollCenter_Text final : public UIElementScrollCenter<Ref<Text>, std::string> {
 public:
  // The curve takes an item's rate to its share of the full font size.
  void Init(std::vector<std::string> data, Curve font_size_curve, OnStop on_stop = {});

 private:
  void Restyle(Text& text, float rate) const;

  Curve font_size_curve_;
};

}  // namespace doorstep
