#pragma once

#include "platform/canvas/pointer.h"
#include "platform/scene/parts.h"

namespace doorstep {

// Acts once a press has lasted `holdTime` real seconds.
class HoldButton final : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

  Action on_begin_hold;
  Action on_hold_click;
  // The press ended too soon.
  Action on_cancel_hold;

  void SetHoldTime(float seconds) { hold_time_ = seconds; }

 private:
  enum class HoldState { None, Down, Hold };

  void OnDisable() override { state_ = HoldState::None; }
  void OnUpdate() override;
  void Trace(std::string_view line) const;

  Value<float> hold_time_{this, "holdTime", 0.5f};
  Value<bool> enable_debug_{this, "enableDebug"};
  HoldState state_ = HoldState::None;
  float timer_ = 0;
};

}  // namespace doorstep
