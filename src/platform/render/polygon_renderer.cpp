/*
 * Cuts each shape into triangles once, when it is added, so that Draw only passes on what is
 * stored. Load reads the outline's width before the points, because AddShape widens each shape's
 * box by it.
 */
#include "platform/render/polygon_renderer.h"

#include "platform/base/strings.h"
#include "platform/render/polygon.h"
#include "platform/scene/attributes.h"

namespace doorstep {

void PolygonRenderer::Load(const Attributes& attributes) {
  Renderer::Load(attributes);
  attributes.Read("color", color_);
  attributes.Read("outline", outline_);
  attributes.Read("outlineWidth", outline_width_);
  std::string points;
  attributes.Read("points", points);
  for (const std::string& shape : SplitNonEmpty(points, ';')) AddShape(ParsePoints(shape));
}

void PolygonRenderer::AddShape(std::vector<Vec2> corners) {
  if (corners.empty()) return;
  MarkChanged();
  // Both read `corners`, so they come before it is moved away below.
  Shape shape{.triangles = Triangulate(corners), .bounds = BoundsOf(corners)};
  shape.bounds = {shape.bounds.min - outline_width_, shape.bounds.max + outline_width_};
  for (Vec2 corner : corners) shape.vertices.push_back({.position = corner});
  shape.corners = std::move(corners);
  // The first shape replaces the old box instead of joining it.
  bounds_ = shapes_.empty() ? shape.bounds : bounds_.Union(shape.bounds);
  shapes_.push_back(std::move(shape));
}

std::optional<Rect> PolygonRenderer::WorldBounds() const {
  return GetObject().ToWorld().Bounds(bounds_);
}

void PolygonRenderer::Draw(Painter& painter) {
  const Affine to_world = GetObject().ToWorld();
  for (const Shape& shape : shapes_) {
    if (!painter.IsVisible(shape.bounds, to_world)) continue;
    painter.DrawTriangles({}, shape.vertices, shape.triangles, to_world, {color_});
  }
  // Lines come after all the fills, so that no neighbour's fill covers them.
  for (const Shape& shape : shapes_) {
    if (!painter.IsVisible(shape.bounds, to_world)) continue;
    // Two corners stay an open line; closing it would run back over the same stretch.
    const bool closed = shape.corners.size() > 2;
    if (outline_.a > 0) {
      painter.DrawLine(shape.corners, closed, outline_width_, to_world, {outline_});
    } else if (color_.a >= 1) {
      // A hairline in the fill's colour smooths the edge.
      painter.DrawLine(shape.corners, closed, 0, to_world, {color_});
    }
  }
}

REGISTER_COMPONENT(PolygonRenderer);

}  // namespace doorstep
