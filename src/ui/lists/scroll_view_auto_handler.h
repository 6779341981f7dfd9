#pragma once

#include <functional>

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"

namespace doorstep {

// For a horizontal scroll view whose content is a row of equal pages. After a drag of any length
// it glides to the neighbouring page, unless the finger was last moving back.
class ScrollViewAutoHandler final : public Component, public DragHandler {
 public:
  void SubscribeCallback(std::function<void(int page)> callback) {
    switch_callback_ = std::move(callback);
  }
  void UnsubscribeCallback() { switch_callback_ = nullptr; }

  // The current page, and the number of pages.
  int GetCurNodeCount() const { return cur_node_; }
  int GetMaxNodeCount() const { return content_->GetObject().ChildCount(); }
  // Returns whether there is such a page.
  bool ToAppointNode(int page);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnUpdate() override;
  // Where the content lies when it shows the current page.
  float RestX() const;

  Child<RectTransform> content_{this, "Content"};
  Value<float> speed_{this, "speed", 1};
  std::function<void(int)> switch_callback_;
  int cur_node_ = 0;
  float last_touch_pos_ = 0;
  bool is_touch_ = false;
  bool switch_target_is_left_ = false;
  bool is_arrive_ = true;
};

}  // namespace doorstep
