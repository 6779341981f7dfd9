#pragma once

#include <functional>

#include "platform/render/pixels.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace doorstep {

// Photographs a part of the screen, canvases included, once the frame has been drawn. The share
// panels add it to the main camera's object. Points are screen pixels from the bottom left.
class CameraScreenShot final : public Component {
 public:
  using Callback = std::function<void(Pixels picture, float width, float height)>;

  // Notes the screen's size, and drops any capture that is waiting.
  void Init();
  // The points are any two opposite corners; an end of (0, 0) is the screen's top right. A capture
  // asked for while another waits is ignored.
  void Capture(bool is_full_screen, Vec2 start_point, Vec2 end_point, Callback callback);
  void ResetData();

  Vec2 GetCaptureViewLeftUpConnerPoint() const { return {area_.min.x, area_.max.y}; }
  Vec2 GetCaptureViewRightUpConnerPoint() const { return area_.max; }
  Vec2 GetCaptureViewRightDownConnerPoint() const { return {area_.max.x, area_.min.y}; }
  Vec2 GetCaptureViewLeftDownConnerPoint() const { return area_.min; }

 private:
  Routine CaptureAtEndOfFrame(Callback callback);

  Vec2 screen_size_{0};
  Rect area_;
  RoutineHandle capture_;
};

}  // namespace doorstep
