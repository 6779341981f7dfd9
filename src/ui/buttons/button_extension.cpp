/*
 * Pointer events set flags and counts, which OnUpdate times and turns into press and click
 * signals; only the release signal goes out at once.
 */
#include "ui/buttons/button_extension.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace doorstep {

REGISTER_COMPONENT(ButtonExtension);

void ButtonExtension::OnPointerDown(const PointerEvent&) {
  is_down_ = true;
  down_time_ = 0;
}

void ButtonExtension::OnPointerUp(const PointerEvent&) {
  is_down_ = false;
  on_press_up.Emit();
}

void ButtonExtension::OnPointerExit(const PointerEvent& event) {
  is_press_ = false;
  OnPointerUp(event);
}

void ButtonExtension::OnPointerClick(const PointerEvent&) {
  // The long-press flag outlives the release, so the click that ends a long press clears it and is
  // not counted.
  if (!std::exchange(is_press_, false)) ++click_times_;
}

void ButtonExtension::OnUpdate() {
  if (is_down_) {
    if (response_once_by_press_ && is_press_) return LogError("anxia");
    down_time_ += Clock::Delta();
    if (down_time_ > press_duration_time_) {
      is_press_ = true;
      on_press.Emit();
    }
  }
  // The interval runs from the first click, and later ones do not restart it. With 0.5 seconds,
  // one click within it gives on_click, and two or more give on_double_click.
  if (click_times_ == 0) return;
  click_interval_time_ += Clock::Delta();
  if (click_interval_time_ < double_click_interval_time_) return;
  click_interval_time_ = 0;
  (std::exchange(click_times_, 0) == 1 ? on_click : on_double_click).Emit();
}

}  // namespace doorstep
