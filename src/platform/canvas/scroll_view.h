#pragma once

#include <utility>

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"

namespace doorstep {

// Lets drags and the wheel move its "Content" inside its "Viewport". A flick coasts, and content
// pulled past an end springs back. With no height of its own it is as high as its content, up to
// maxHeight. Attributes: scroll (vertical, horizontal, both), ends (elastic, clamped, none),
// inertia, deceleration, wheel, and thumb, which names a rectangle that shows the position.
class ScrollView : public CanvasElement, public DragHandler, public WheelHandler {
 public:
  enum class Ends { kElastic, kClamped, kNone };

  RectTransform& Viewport() const { return *viewport_; }
  RectTransform& Content() const { return *content_; }
  bool Scrolls(Axis axis) const { return scrolls_[axis]; }
  void SetScrolls(Axis axis, bool scrolls) { scrolls_[axis] = scrolls; }
  void SetEnds(Ends ends) { ends_ = ends; }
  void SetInertia(bool inertia) { inertia_ = inertia; }

  // Of the content, in canvas units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragging_; }

  // (0, 0) shows the content's bottom left and (1, 1) its top right; past an end it is beyond them.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  void ScrollToStart();
  // Moves no further than it must to bring a part of the content into view.
  void ScrollTo(const RectTransform& item);

  // Hears the normalised position in every frame in which the content has moved.
  template <class OwnerType, class Listener>
  ListenerId OnScroll(OwnerType owner, Listener listener) {
    return scrolled_.Add(owner, std::move(listener));
  }
  Signal<Vec2>& Scrolled() { return scrolled_; }

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  bool WantsDrag(Vec2 direction) const override;
  void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
  // Call it again to carry a drag on from where code has moved the content.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(float notches) override;

 protected:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  Rect ContentBounds() const;
  Vec2 Correction(Vec2 move) const;
  void MoveBy(Vec2 move);
  void Coast();
  void PlaceThumb();

  Child<RectTransform> viewport_{this, "Viewport"};
  Child<RectTransform> content_{this, "Viewport/Content"};
  Link<RectTransform> thumb_{this, "thumb"};
  Value<bool> inertia_{this, "inertia", true};
  // The share of the speed that is left after a second.
  Value<float> deceleration_{this, "deceleration", 0.135f};
  Value<bool> wheel_{this, "wheel", true};
  bool scrolls_[2] = {false, true};
  Ends ends_ = Ends::kElastic;

  bool dragging_ = false;
  bool resized_ = true;
  Vec2 velocity_{0};
  Vec2 drag_pointer_{0};
  Vec2 drag_content_{0};
  Vec2 last_position_{0};
  Signal<Vec2> scrolled_;
};

}  // namespace doorstep
