#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/sprite.h"
#include "platform/render/sprite_data.h"

// Drawings turned ahead of drawing them, so that what spins is drawn upright.

namespace doorstep {
namespace {

constexpr float kDegreesAStep = 360.f / Sprite::kTurns;
// Whether the ink stays in bounds is seen on a copy so many pixels across.
constexpr int kInkTestWidth = 64;

// Whether every pixel of ink lies within the circle about the pivot that touches the nearest
// edge, so that no turn takes any of it out of the picture.
bool InkStaysInside(const SpriteData& drawing) {
  const Pixels pixels = drawing.Rasterise(kInkTestWidth);
  if (pixels.Empty()) return false;
  const Vec2 size(pixels.width, pixels.height);
  // Rows of pixels run from the top.
  const Vec2 pivot(drawing.pivot.x * size.x, (1 - drawing.pivot.y) * size.y);
  const float reach = std::min({pivot.x, size.x - pivot.x, pivot.y, size.y - pivot.y});
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if ((pixels.At(x, y) >> 24) == 0) continue;
      if (glm::length(Vec2(x + 0.5f, y + 0.5f) - pivot) > reach) return false;
    }
  }
  return true;
}

// The drawing's text with all it draws turned about its pivot; none if the root tag cannot be
// found.
std::optional<std::string> TurnedText(const SpriteData& drawing, float degrees) {
  const std::string_view svg = drawing.svg;
  const size_t root = svg.find("<svg");
  const size_t body = root == std::string_view::npos ? root : svg.find('>', root);
  const size_t end = svg.rfind("</svg>");
  if (body == std::string_view::npos || end == std::string_view::npos || end <= body ||
      svg[body - 1] == '/') {
    return std::nullopt;
  }
  float box[4] = {0, 0, drawing.size.x, drawing.size.y};
  ReadRootNumbers(svg.substr(root, body - root), "viewBox", {&box[0], &box[1], &box[2], &box[3]});
  const Vec2 about(box[0] + drawing.pivot.x * box[2], box[1] + (1 - drawing.pivot.y) * box[3]);
  // The drawing's y runs down, so anticlockwise on the screen is a negative turn in it.
  return fmt::format("{}<g transform=\"rotate({} {} {})\">{}</g>{}", svg.substr(0, body + 1),
                     -degrees, about.x, about.y, svg.substr(body + 1, end - body - 1),
                     svg.substr(end));
}

}  // namespace

Sprite Sprite::Turned(float degrees) const {
  if (!data_ || !data_->IsDrawing() || data_->borders.Any() || !std::isfinite(degrees)) return {};
  SpriteData::Turns& turns = data_->turns;
  if (!turns.known) {
    turns.known = true;
    turns.possible = InkStaysInside(*data_);
    if (turns.possible) turns.by_step.resize(kTurns);
  }
  if (!turns.possible) return {};
  const long steps = std::lround(degrees / kDegreesAStep) % kTurns;
  const size_t step = static_cast<size_t>(steps < 0 ? steps + kTurns : steps);
  if (step == 0) return *this;
  std::shared_ptr<SpriteData>& turned = turns.by_step[step];
  if (!turned) {
    std::optional<std::string> text = TurnedText(*data_, static_cast<float>(step) * kDegreesAStep);
    if (!text) {
      turns.possible = false;
      return {};
    }
    turned = std::make_shared<SpriteData>();
    // Beside the drawing, in its family: a figure's pictures share a page.
    turned->path = fmt::format("{}@{}", data_->path, step);
    turned->svg = std::move(*text);
    turned->size = data_->size;
    turned->pivot = data_->pivot;
    turned->pixels_per_unit = data_->pixels_per_unit;
  }
  return Sprite(turned);
}

}  // namespace doorstep
