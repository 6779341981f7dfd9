/*
 * Runs one showing of a pooled widget, from opening to its return. Release plays the tweens
 * backwards and leaves the return itself to a delayed RealRelease. Delayed calls are tied to
 * showing_, which lasts for that one showing, so none can reach the widget's next use.
 */
#include "rooms/remarks/overhead_widget.h"

#include <algorithm>

#include "core/session/time_manager.h"
#include "platform/animation/tween_animation.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

void OverheadWidget::Open(Ref<Object> target, float height) {
  follow_target_ = target;
  y_offset_ = height;
  has_rlease_ = false;
  showing_.emplace();
  UILvRoot::Place(GetObject(), Position());
  Follow();
  SetActive(true);
  for (const auto& tween : GetObject().GetAllInChildren<TweenAnimation>()) {
    tween->Rewind();
    tween->PlayForward();
  }
}

void OverheadWidget::Follow() {
  if (follow_target_) SetPosition(follow_target_->Position() + Vec2(0, y_offset_));
}

void OverheadWidget::After(float seconds, Action action) {
  if (!showing_) return;
  TimeManager::Instance().RegisterDelayFuncEvent(&*showing_, seconds, std::move(action));
}

void OverheadWidget::Release() {
  // A second call stops here and does not restart the closing tweens.
  if (std::exchange(has_rlease_, true)) return;
  float longest = 0;
  for (const auto& tween : GetObject().GetAllInChildren<TweenAnimation>()) {
    tween->PlayBackwards();
    // The tweens run together, so 0.2 and 0.3 seconds make a wait of 0.3.
    longest = std::max(longest, tween->Duration());
  }
  After(longest, [this] { RealRelease(); });
}

void OverheadWidget::RealRelease() {
  if (!showing_) return;
  showing_.reset();
  has_rlease_ = true;
  follow_target_ = nullptr;
  CommonPoolObj::Release();
}

}  // namespace doorstep
