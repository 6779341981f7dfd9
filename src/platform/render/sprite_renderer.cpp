/*
 * Draws one sprite at its object's transform, through its material if it has one and otherwise
 * straight by the painter. Drawing and culling share PictureToWorld, so the bounds follow the same
 * flips as the picture.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/scene/attributes.h"

namespace doorstep {

void SpriteRenderer::Load(const Attributes& attributes) {
  Renderer::Load(attributes);
  attributes.Read("sprite", sprite_);
  attributes.Read("color", paint_.color);
  attributes.Read("grey", paint_.grey);
  attributes.Read("additive", paint_.additive);
  attributes.Read("flipX", flip_x_);
  attributes.Read("flipY", flip_y_);
}

Affine SpriteRenderer::PictureToWorld() const {
  Affine transform = GetObject().ToWorld();
  // Only the axis is negated and the origin stays, so the picture mirrors about its pivot.
  if (flip_x_) transform.x = -transform.x;
  if (flip_y_) transform.y = -transform.y;
  return transform;
}

std::optional<Rect> SpriteRenderer::WorldBounds() const {
  const uint32_t transform = GetObject().TransformVersion();
  // The box is kept until a marked change or a new transform version; either alone can move it.
  if (bounds_changes_ != Changes() || bounds_transform_ != transform) {
    bounds_ = PictureToWorld().Bounds(sprite_.Bounds());
    bounds_changes_ = Changes();
    bounds_transform_ = transform;
  }
  return bounds_;
}

void SpriteRenderer::Draw(Painter& painter) {
  if (material_) return material_->Draw(painter, sprite_, PictureToWorld(), paint_);
  painter.DrawSprite(sprite_, PictureToWorld(), paint_);
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace doorstep
