#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/pointer.h"

namespace doorstep {

class Button;

// Shrinks its object while it is pressed and lets it spring back. LC_Helper::SetButton gives one to
// every button of a panel or a cell.
class UIClickAnimation final : public Component, public PressHandler {
 public:
  void OnTouchBegin();
  void OnTouchEnd();

  void OnPointerDown(const PointerEvent&) override { OnTouchBegin(); }
  void OnPointerUp(const PointerEvent&) override { OnTouchEnd(); }
  void OnPointerExit(const PointerEvent&) override { OnTouchEnd(); }

  bool show_click_animation = true;
  Ref<Button> owner_button;
  Vec2 origin_scale{1};

 private:
  void OnDisable() override { OnTouchEnd(); }

  bool animation_start_ = false;
  Tween spring_back_;
};

// Marks a button that stays still when pressed.
class NoClickAnimation final : public Component {};

}  // namespace doorstep
