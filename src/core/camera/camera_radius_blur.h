#pragma once

#include <optional>

#include "platform/render/renderer.h"

namespace doorstep {

// Smears the finished frame towards a point, as in a rush forwards. It works on the processor, so
// it is for a moment only. It blurs nothing unless its template gives it a `strength`; also
// `center`, in fractions of the screen, and `iteration`.
class CameraRadiusBlur final : public Renderer {
 public:
  struct Radius {
    Vec2 center{0.5f};
    float strength = 0.01f;  // The share of the way to the centre between two samples.
  };

  Radius RadiusData() const { return radius_material_.value_or(Settings{}).radius; }
  void SetRadiusData(Radius radius);
  int Iteration() const { return radius_material_.value_or(Settings{}).iteration; }
  void SetIteration(int iteration);

  void Draw(Painter& painter) override;

 private:
  struct Settings {
    Radius radius;
    int iteration = 1;
  };

  void Load(const Attributes& attributes) override;

  std::optional<Settings> radius_material_;
};

}  // namespace doorstep
