#pragma once

#include "platform/base/math.h"

namespace doorstep {

// How the world maps onto the screen. Screen points are pixels from the bottom left, y up.
struct View {
  Vec2 center{0, 0};
  float half_height = 9.6f;
  Vec2 screen_size{540, 960};

  // The main camera's view; with no camera, the default one at the screen's size.
  static View Current();

  // Screen pixels per world unit.
  float PixelsPerUnit() const { return screen_size.y / (2 * half_height); }
  Vec2 WorldToScreen(Vec2 world) const {
    return (world - center) * PixelsPerUnit() + screen_size * 0.5f;
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    return (screen - screen_size * 0.5f) / PixelsPerUnit() + center;
  }
  Rect WorldRect() const { return {ScreenToWorld({0, 0}), ScreenToWorld(screen_size)}; }
};

}  // namespace doorstep
