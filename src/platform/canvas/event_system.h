#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/pointer.h"

namespace doorstep {

// Turns the pointer into presses, clicks and drags of what is on the canvases. It does nothing in
// a frame in which the pointer is up and the wheel is still.
class EventSystem {
 public:
  static EventSystem& Get();

  // Everything under a screen point, topmost first.
  std::vector<Hit> HitsAt(Vec2 screen) const;
  // What a press there would land on, or none.
  Ref<Object> TopHit(Vec2 screen) const;
  bool IsOverUI(Vec2 screen) const { return !HitsAt(screen).empty(); }
  bool IsPointerOverUI() const;

  // Switching off ends the press under way, with no click.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Clicks an object as the pointer would, for an overlay that passes a tap on.
  void Click(Ref<Object> target);

  Ref<Object> Focus() const { return focus_; }
  void SetFocus(Ref<Object> object);
  // Where on the screen text is being typed, for the input method; nothing if none is.
  std::optional<Rect> TextInputArea() const;

  // The frame's input stage.
  void Step();

 private:
  Ref<Object> Receiver(Vec2 screen) const;
  void Press();
  void Move();
  void Release(bool cancelled);

  bool enabled_ = true;
  bool pressing_ = false;
  bool inside_ = false;
  PointerEvent event_;
  Ref<Object> press_target_;
  Ref<Object> click_target_;
  Ref<Object> drag_target_;
  Ref<Object> focus_;
};

// The frame's layout stage: the canvases follow the camera and settle.
void LayOutCanvases();

}  // namespace doorstep
