/*
 * Ties a graphic to its rectangle while it is enabled; canvases draw and hit it through
 * roles.graphic, so a disabled one is passed over.
 */
#include "platform/canvas/graphic.h"

namespace doorstep {

REGISTER_COMPONENT(CanvasGroup, RectTransform);
REGISTER_COMPONENT(Mask, RectTransform);

void Graphic::Load(const Attributes& attributes) {
  attributes.Read("color", color_);
  attributes.Read("grey", grey_);
  attributes.Read("hit", takes_hits_);
}

void Graphic::OnEnable() {
  GetRectTransform().roles.graphic = this;
  GetRectTransform().InvalidateLayout();
}

void Graphic::OnDisable() { GetRectTransform().roles.graphic = nullptr; }

}  // namespace doorstep
