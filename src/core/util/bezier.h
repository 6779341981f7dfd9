// Points on Bezier curves, for things that hop and fly.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace doorstep::Bezier {

inline Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
  const float u = 1 - t;
  return u * u * start + 2 * t * u * control + t * t * end;
}

inline Vec2 Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
  const float u = 1 - t;
  return u * u * u * start + 3 * t * u * u * control1 + 3 * t * t * u * control2 + t * t * t * end;
}

// Even steps along a quadratic curve. The start is left out, and the last point is the end.
inline std::vector<Vec2> Path2(Vec2 start, Vec2 control, Vec2 end, int point_count) {
  std::vector<Vec2> points;
  for (int k = 1; k <= point_count; ++k) {
    points.push_back(Bezier2(start, control, end, static_cast<float>(k) / point_count));
  }
  return points;
}

}  // namespace doorstep::Bezier
