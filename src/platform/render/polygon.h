#pragma once

// Plain geometry on simple polygons, whose corners may run either way round.

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace doorstep {

// Reads "x,y x,y ..."; throws on anything else.
std::vector<Vec2> ParsePoints(std::string_view text);

Rect BoundsOf(std::span<const Vec2> points);
// Positive when the corners run anticlockwise.
float SignedArea(std::span<const Vec2> polygon);
bool PolygonContains(std::span<const Vec2> polygon, Vec2 point);
// Three corner numbers for each triangle.
std::vector<int> Triangulate(std::span<const Vec2> polygon);

}  // namespace doorstep
