#include "events/board/chess_blur.h"

#include <limits>

#include "platform/render/painter.h"
#include "platform/render/pixels.h"
#include "platform/scene/attributes.h"

namespace doorstep {

REGISTER_COMPONENT(ChessBlur);

void ChessBlur::Load(const Attributes& attributes) {
  // Over the world and under the canvases, as a camera's own effect is.
  SetSortingLayer("Top");
  SetSortingOrder(std::numeric_limits<int>::max());
  Renderer::Load(attributes);
  attributes.Read("material", _material);
  float rate = 0;
  if (attributes.Read("size", rate)) SetSize(rate);
  attributes.Read("on", _isActive);
}

void ChessBlur::Draw(Painter& painter) {
  if (!_isActive || !_material || _blurSize <= 0) return;
  painter.Filter(
      [this](Pixels& frame) { frame.Blur(_blurSize * static_cast<float>(frame.width)); });
}

}  // namespace doorstep
