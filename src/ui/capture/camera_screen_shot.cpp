/*
 * Capture fixes the area and starts a routine that waits for the end of the frame, hands the
 * pixels to the callback and resets. Init must come first, since it notes the size that
 * full-screen captures use.
 */
#include "ui/capture/camera_screen_shot.h"

#include "platform/render/draw.h"
#include "platform/render/screen.h"

namespace doorstep {

REGISTER_COMPONENT(CameraScreenShot);

void CameraScreenShot::Init() {
  screen_size_ = Screen::Size();
  ResetData();
}

void CameraScreenShot::Capture(bool is_full_screen, Vec2 start_point, Vec2 end_point,
                               Callback callback) {
  if (capture_) return;
  if (is_full_screen) start_point = {};
  if (is_full_screen || end_point == Vec2{0}) end_point = screen_size_;
  // Corners (300, 50) and (100, 200) become min (100, 50) and max (300, 200).
  area_ = {glm::min(start_point, end_point), glm::max(start_point, end_point)};
  capture_ = StartRoutine(CaptureAtEndOfFrame(std::move(callback)));
}

Routine CameraScreenShot::CaptureAtEndOfFrame(Callback callback) {
  co_await EndOfFrame();
  Call(callback, CaptureScreen(area_), area_.Width(), area_.Height());
  // The reset comes last, so the callback can still read the area's corners.
  ResetData();
}

void CameraScreenShot::ResetData() {
  area_ = {};
  capture_.Stop();
}

}  // namespace doorstep
