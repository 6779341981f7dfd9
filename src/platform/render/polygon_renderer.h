#pragma once

#include <vector>

#include "platform/render/painter.h"
#include "platform/render/renderer.h"

namespace doorstep {

// Flat-coloured shapes with smooth edges. They need no texture and are sharp at any zoom, which
// makes them the way to draw lawns, roads and other large ground. ";" separates shapes; one with
// only two points is a line in the outline's colour.
//
//   <PolygonRenderer points="0,0 8,4 0,8 -8,4; ..." color="#EFE3C8" outline="#5B4636"
//                    outlineWidth="0.03" layer="Ground"/>
class PolygonRenderer : public Renderer {
 public:
  void AddShape(std::vector<Vec2> corners);
  void ClearShapes() {
    shapes_.clear();
    MarkChanged();
  }
  Color GetColor() const { return color_; }
  void SetColor(Color color) {
    color_ = color;
    MarkChanged();
  }

  std::optional<Rect> WorldBounds() const override;
  void Draw(Painter& painter) override;
  // Its shapes and colours change only through Load and the setters above, which mark.
  bool ReportsChanges() const override { return true; }

 protected:
  void Load(const Attributes& attributes) override;

 private:
  struct Shape {
    std::vector<Vec2> corners;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    Rect bounds;
  };

  std::vector<Shape> shapes_;
  Rect bounds_;
  Color color_;
  Color outline_ = kClear;
  float outline_width_ = 0.03f;
};

}  // namespace doorstep
