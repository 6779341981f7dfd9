/*
 * Glides a row of pages to rest after a drag. The drag handlers record the finger's last
 * direction, the release picks the page, and OnUpdate moves the content until it arrives.
 */
#include "ui/lists/scroll_view_auto_handler.h"

#include "platform/base/clock.h"

namespace doorstep {

REGISTER_COMPONENT(ScrollViewAutoHandler);

constexpr float kArrivalDistance = 0.05f;

float ScrollViewAutoHandler::RestX() const {
  // With 4 pages in a width of 2000, page 3 rests at -1500. The max keeps empty content from
  // dividing by zero.
  return -content_->Width() * cur_node_ / std::max(GetMaxNodeCount(), 1);
}

bool ScrollViewAutoHandler::ToAppointNode(int page) {
  if (page < 0 || page >= GetMaxNodeCount()) return false;
  is_arrive_ = false;
  // The same page again glides back without a call.
  if (std::exchange(cur_node_, page) != page) Call(switch_callback_, page);
  return true;
}

void ScrollViewAutoHandler::OnBeginDrag(const PointerEvent& event) {
  is_touch_ = true;
  last_touch_pos_ = event.position.x;
}

void ScrollViewAutoHandler::OnDrag(const PointerEvent& event) {
  const float before = std::exchange(last_touch_pos_, event.position.x);
  if (event.position.x != before) switch_target_is_left_ = event.position.x > before;
}

void ScrollViewAutoHandler::OnEndDrag(const PointerEvent&) {
  is_touch_ = is_arrive_ = false;
  const bool offset_is_left = content_->AnchoredPosition().x > RestX();
  // Content right of its rest shows the page before. Past either end ToAppointNode refuses, and
  // the content glides back, as is_arrive_ is already false.
  if (offset_is_left == switch_target_is_left_)
    ToAppointNode(cur_node_ + (offset_is_left ? -1 : 1));
}

void ScrollViewAutoHandler::OnUpdate() {
  if (is_touch_ || is_arrive_) return;
  const float x = Lerp(content_->AnchoredPosition().x, RestX(), Clock::UnscaledDelta() * speed_);
  content_->SetAnchoredX(x);
  is_arrive_ = std::abs(x - RestX()) <= kArrivalDistance;
}

}  // namespace doorstep
