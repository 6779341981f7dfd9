/*
 * Runs a press through three states: a touch enters Down and restarts the timer, OnUpdate moves
 * Down to Hold, and a release while still Down cancels.
 */
#include "ui/buttons/hold_button.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace doorstep {

REGISTER_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const PointerEvent&) {
  state_ = HoldState::Down;
  timer_ = 0;
  Call(on_begin_hold);
  Trace("OnBeginHold");
}

void HoldButton::OnUpdate() {
  if (state_ != HoldState::Down) return;
  timer_ += Clock::UnscaledDelta();
  if (timer_ <= hold_time_) return;
  // Leaving Down stops the timer, so the hold is reported once per press, and the release that
  // follows does not cancel it.
  state_ = HoldState::Hold;
  Call(on_hold_click);
  Trace("Hold click");
}

void HoldButton::OnPointerUp(const PointerEvent&) {
  if (state_ == HoldState::Down) {
    state_ = HoldState::None;
    Call(on_cancel_hold);
    Trace("没有到hold的时间，取消hold");
  }
  Trace("OnPointerUp");
}

void HoldButton::Trace(std::string_view line) const {
  if (enable_debug_) LogInfo("{}", line);
}

}  // namespace doorstep
