#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/parts.h"

namespace doorstep {

class Canvas;
class CanvasElement;
class CanvasGroup;
class Graphic;
class Layout;
class Mask;

// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

// Where something goes in the room it is given. The start is the left or the top.
enum class Align { kStart, kCenter, kEnd, kStretch };
bool ParseValue(std::string_view text, Align& value);

// Distances from four edges, written "all", "x y" or "left top right bottom".
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
  }
};
bool ParseValue(std::string_view text, Edges& value);

// Gives an object a rectangle. The anchors are fractions of the parent's rectangle and the pivot,
// a fraction of its own, lies on the object's origin; so moving the object by any means moves the
// rectangle, and the anchored position follows.
//
// Along an axis with no given size the rectangle fits its content: a text, a picture or a layout.
// Inside a layout it is placed by that, unless its template gives it an anchor.
class RectTransform final : public Component {
 public:
  // These three settle any pending layout first.
  Vec2 Size() const;
  Rect LocalRect() const;
  Rect WorldRect() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }

  // From the point between the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // The size less the distance between the anchors. Setting a size stops it fitting the content.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetLength(Axis axis, float length);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }
  bool FitsContent(Axis axis) const { return !given_[axis]; }
  void SetFitsContent(Axis axis, bool fits);
  // What a rectangle that fits its content grows to at most.
  float MaxLength(Axis axis) const { return max_size_[axis]; }
  void SetMaxLength(Axis axis, float length);

  // Changing these keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  // From the lower anchor to the lower left corner, and from the upper anchor to the upper right.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  bool IgnoresLayout() const { return ignores_layout_; }
  void SetIgnoresLayout(bool ignores);

  Signal<>& SizeChanged() { return size_changed_; }

  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const {
    return LocalRect().Contains(ScreenToLocal(screen));
  }

  // The rest is for layouts and for the canvas.

  // The enabled components of this object that layout, drawing and hit testing look for.
  struct Roles {
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<Mask> mask;
    Ref<Layout> layout;
    Ref<CanvasElement> content;  // Measured in place of the layout or the graphic.
    Ref<CanvasElement> control;  // Takes presses even where nothing is drawn.
  };
  Roles roles;

  // The rectangle as of the last layout.
  Rect CurrentRect() const { return {-size_ * pivot_, size_ * (1.f - pivot_)}; }
  float PreferredWidth();
  float PreferredHeight(float width);
  float Limited(Axis axis, float length) const;
  float Grow() const { return grow_; }
  std::optional<Align> AlignSelf() const { return align_self_; }
  // `rect` is in the parent's coordinates.
  void Place(const Rect& rect);
  // Says that the content wants another size, or that the children must be placed again.
  void InvalidateLayout();

 private:
  friend void SettleLayouts();

  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnEnable() override { InvalidateLayout(); }
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  void LoadAnchors(const Attributes& attributes);
  bool Stretched(Axis axis) const { return anchor_min_[axis] != anchor_max_[axis]; }
  Rect ParentRect() const { return parent_ ? parent_->CurrentRect() : Rect{}; }
  Vec2 AnchorSpan() const { return ParentRect().Size() * (anchor_max_ - anchor_min_); }
  Vec2 AnchorPoint() const;
  bool InLayout() const { return !ignores_layout_ && parent_ && parent_->roles.layout; }
  CanvasElement* Content() const;
  void FindParent();
  void Refresh(Vec2 anchored, bool pivot_moved = false);
  void InvalidateOwnSize();
  void Enqueue();
  void Arrange();

  Ref<RectTransform> parent_;
  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_delta_{0};
  Vec2 size_{0};
  Vec2 anchor_point_{0};
  // The anchored position last set, which reads back exactly while the object stays there.
  Vec2 anchored_{0};

  std::optional<float> given_[2];
  Vec2 min_size_{0};
  Vec2 max_size_{std::numeric_limits<float>::infinity()};
  float grow_ = 0;
  std::optional<Align> align_self_;
  bool ignores_layout_ = false;
  bool loaded_ = false;
  bool queued_ = false;

  std::optional<float> measured_width_;
  std::optional<Vec2> measured_height_;  // A width, and the height wanted at it.
  Signal<> size_changed_;
};

// The base of the components that live in a rectangle.
class CanvasElement : public Component {
 public:
  RectTransform& GetRectTransform() const { return *rect_; }

  // The size that this wants, where the rectangle fits its content.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

 protected:
  // What a canvas draws from changed: every setter of what Draw reads calls this, so that the
  // canvas records itself again (Object::TreeChanges).
  void MarkChanged() { GetObject().MarkChanged(); }
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkChanged();
  }

 private:
  Child<RectTransform> rect_{this, "."};
};

// Lays out everything that has changed. Every frame ends with this; call it to read positions
// sooner.
void SettleLayouts();

}  // namespace doorstep
