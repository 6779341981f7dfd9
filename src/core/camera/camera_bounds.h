#pragma once

#include "platform/base/math.h"

namespace doorstep {

// A camera's size is half the height that it shows, in world units.

// The largest size at which the whole view fits inside the bounds.
inline float LargestSizeInside(const Rect& bounds, Vec2 screen) {
  return 0.5f * std::min(bounds.Width() * screen.y / screen.x, bounds.Height());
}

// The nearest centre that keeps the view inside. If it is too large, the right and the top win.
inline Vec2 KeepViewInside(const Rect& bounds, Vec2 screen, float size, Vec2 center) {
  const Vec2 half{size * screen.x / screen.y, size};
  return glm::min(glm::max(center, bounds.min + half), bounds.max - half);
}

}  // namespace doorstep
