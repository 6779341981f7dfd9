#pragma once

#include "platform/base/signal.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/parts.h"

namespace doorstep {

// What the two handles of a framed picture share: the rectangle that they change, named by
// `target`, and its limits. It must stay inside a box `maxRatio` times its first size, which a
// wider or a taller screen widens or heightens.
class ImageHandle : public Component, public DragHandler {
 public:
  // Back to the first size and place.
  void ResetData();

  Signal<> drag_event;

 protected:
  void OnCreate() override;
  // How far from its first place the rectangle may go at its present size.
  Vec2 AllowedTravel() const;
  static Vec2 CanvasDelta(const PointerEvent& event);

  Link<RectTransform> target_rect_{this, "target"};
  Value<float> max_ratio_{this, "maxRatio", 1};
  Vec2 origin_size_{0};
  Vec2 origin_position_{0};
};

class ImageMove final : public ImageHandle {
 public:
  void OnDrag(const PointerEvent& event) override;
};

enum class PivotType { leftTop, center, rightBottom };

class ImageResizer final : public ImageHandle {
 public:
  void SetPivot(PivotType pivot_type);
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  bool IsTargetPositionOutOfBounds() const;

  Value<float> min_ratio_{this, "minRatio"};
  Value<bool> is_equal_ratio_{this, "equalRatio", true};
  Value<PivotType> pivot_type_{this, "pivotType"};
  Value<float> drag_speed_{this, "dragSpeed", 1};
};

}  // namespace doorstep
