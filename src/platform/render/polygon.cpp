/*
 * Reads, measures and cuts up polygons, keeping nothing between calls. SignedArea and Triangulate
 * both build on Turn, and Triangulate first uses the sign of the area to settle which way the
 * corners run.
 */
#include "platform/render/polygon.h"

#include <numeric>
#include <stdexcept>

#include "platform/base/strings.h"

namespace doorstep {
namespace {

// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

}  // namespace

std::vector<Vec2> ParsePoints(std::string_view text) {
  const std::vector<float> numbers = SplitFloats(Replace(text, ",", " "), ' ');
  if (numbers.size() % 2 != 0) throw std::invalid_argument("a point needs an x and a y");
  std::vector<Vec2> points;
  for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) bounds = bounds.Union({point, point});
  return bounds;
}

// Adds triangles fanned from corner 0; those of a hollow count negative. A square of side 2 gives
// 4 + 4 = 8, halved to 4.
float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

bool PolygonContains(std::span<const Vec2> polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // Past this line one end is above the point and the other is not, so a corner level with the
    // point is crossed once and a level edge never divides by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

std::vector<int> Triangulate(std::span<const Vec2> polygon) {
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(polygon) < 0) std::ranges::reverse(left);

  // Cuts off one ear after another: a convex corner whose triangle holds no other corner.
  std::vector<int> triangles;
  // `misses` counts corners refused in a row; a full round without a cut ends the loop, so a shape
  // that crosses itself may come back partly cut.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    const size_t tip = (at + 1) % left.size();
    const int ear[] = {left[at % left.size()], left[tip], left[(at + 2) % left.size()]};
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    auto is_inside = [&](int corner) {
      const Vec2 p = polygon[corner];
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
             Turn(c, a, p) >= 0;
    };
    const float turn = Turn(a, b, c);
    // A straight corner is cut off unchecked, as its triangle has no area.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(left, is_inside))) {
      at = tip;
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
    left.erase(left.begin() + tip);
    misses = 0;
  }
  return triangles;
}

}  // namespace doorstep
