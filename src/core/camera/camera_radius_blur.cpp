/*
 * Averages several samples per pixel along the line to a centre and writes the result over the
 * frame. Load creates the settings only when a strength is given; without them the setters do
 * nothing and Draw returns early.
 */
#include "core/camera/camera_radius_blur.h"

#include <limits>

#include "platform/render/painter.h"
#include "platform/render/pixels.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

// Each pixel becomes the mean of `samples` that lie on its way to the centre.
void BlurTowards(Pixels& picture, CameraRadiusBlur::Radius radius, int samples) {
  // Samples must come from an untouched copy, or pixels already blurred would feed into later
  // ones.
  const Pixels sharp = picture;
  const Vec2 last{sharp.width - 1, sharp.height - 1};
  // Rows count downwards but the centre's y counts upwards: in a 101 by 101 picture, (0.5, 0.25)
  // is column 50, row 75.
  const Vec2 center = glm::clamp(Vec2{radius.center.x, 1 - radius.center.y}, 0.f, 1.f) * last;
  for (int y = 0; y < sharp.height; ++y) {
    for (int x = 0; x < sharp.width; ++x) {
      uint32_t red = 0, green = 0, blue = 0;
      for (int i = 0; i < samples; ++i) {
        // Sample 0 is the pixel itself. With strength 0.1 and five samples, a centre 100 pixels
        // away gives offsets 0 to 40.
        const Vec2i at = Lerp(Vec2{x, y}, center, radius.strength * static_cast<float>(i));
        const uint32_t pixel = sharp.At(at.x, at.y);
        red += pixel >> 16 & 255;
        green += pixel >> 8 & 255;
        blue += pixel & 255;
      }
      picture.At(x, y) = 0xFF000000 | red / samples << 16 | green / samples << 8 | blue / samples;
    }
  }
}

}  // namespace

REGISTER_COMPONENT(CameraRadiusBlur);

void CameraRadiusBlur::Load(const Attributes& attributes) {
  SetSortingLayer("Top");
  SetSortingOrder(std::numeric_limits<int>::max());
  Renderer::Load(attributes);
  Settings settings;
  attributes.Read("center", settings.radius.center);
  attributes.Read("iteration", settings.iteration);
  if (attributes.Read("strength", settings.radius.strength)) radius_material_ = settings;
}

void CameraRadiusBlur::SetRadiusData(Radius radius) {
  if (radius_material_) radius_material_->radius = radius;
}

void CameraRadiusBlur::SetIteration(int iteration) {
  if (radius_material_) radius_material_->iteration = iteration;
}

void CameraRadiusBlur::Draw(Painter& painter) {
  // One sample would change nothing, and zero must not reach the division.
  if (Iteration() <= 1) return;
  painter.Filter([this](Pixels& frame) { BlurTowards(frame, RadiusData(), Iteration()); });
}

}  // namespace doorstep
