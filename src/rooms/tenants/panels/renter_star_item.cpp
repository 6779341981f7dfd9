/*
 * Draws a star by tinting, scaling and turning a single image.
 */
#include "rooms/tenants/panels/renter_star_item.h"

namespace doorstep {

void RenterStarItem::Init(bool lit, bool shown, float scale) {
  SetActive(shown);
  // The black is kept, so later calls on this item use it even at a smaller scale.
  if (scale >= 1) dark_color_ = kBlack;
  star_->SetColor(lit ? *light_color_ : *dark_color_);
  star_->GetObject().SetLocalScale(scale);
}

void RenterStarItem::ChangePositionAndRotate(Vec2 position, float angle) {
  Object& star = star_->GetObject();
  star.SetLocalPosition(position);
  star.SetLocalRotation(star.LocalRotation() + angle);
}

REGISTER_COMPONENT(RenterStarItem);

}  // namespace doorstep
