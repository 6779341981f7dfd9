#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

// What a component implements to hear the pointer. An event goes to the object that was hit or, if
// nothing there handles its kind, to the nearest ancestor that does; there every enabled handler
// hears it.

namespace doorstep {

class Object;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};  // Since the last frame.
  Vec2 press_position{0};
  Ref<Object> pressed;  // What the press landed on.
  bool dragging = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Ends every press, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The pointer left the pressed object, or came back, while still down.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  // A press and a release on this object, with no drag of another between them.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  // No offers a drag that sets off this way to the ancestors first.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  // The pointer went down here, and may yet drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In every frame in which the pointer moves, over a canvas or not.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// What has the keyboard, until a press lands elsewhere.
class FocusHandler {
 public:
  virtual void OnFocusedFrame() = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~FocusHandler() = default;
};

}  // namespace doorstep
