#pragma once

#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace doorstep {

// The surface that the game is shown on, in real pixels from the bottom left. The window, or
// whatever stands in for it, sets its size.
class Screen {
 public:
  // What canvases are designed for.
  static constexpr Vec2 kReferenceSize{1080, 1920};

  static int Width();
  static int Height();
  static Vec2 Size();
  // Pixels per canvas unit: the largest scale at which the reference size fits.
  static float CanvasScale();
  // The part that no notch covers.
  static Rect SafeArea();
  static Signal<>& Resized();

  static void SetSize(int width, int height);
  // Makes a strip along the top unsafe, as a phone's notch does.
  static void SetNotchHeight(int pixels);
};

}  // namespace doorstep
