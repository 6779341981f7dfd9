#pragma once

#include "platform/base/signal.h"
#include "platform/canvas/pointer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// Tells long presses, clicks and double clicks apart. A click is reported only once the time for a
// second one has passed.
class ButtonExtension final : public Component, public PressHandler, public ClickHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override;

  // Every frame of a long press, unless responseOnceByPress is set.
  Signal<> on_press;
  Signal<> on_click;
  Signal<> on_double_click;
  Signal<> on_press_up;

 private:
  // A button that is switched off hears no release.
  void OnDisable() override { is_down_ = is_press_ = false; }
  void OnUpdate() override;

  Value<float> press_duration_time_{this, "pressDurationTime", 0.5f};
  Value<bool> response_once_by_press_{this, "responseOnceByPress"};
  Value<float> double_click_interval_time_{this, "doubleClickIntervalTime", 0.5f};
  bool is_down_ = false;
  bool is_press_ = false;
  float down_time_ = 0;
  float click_interval_time_ = 0;
  int click_times_ = 0;
};

}  // namespace doorstep
