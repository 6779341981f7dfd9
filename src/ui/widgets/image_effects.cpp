/*
 * Scales images into a size range and, frame by frame, fades an image between two colours or turns
 * an object.
 */
#include "ui/widgets/image_effects.h"

#include "platform/base/clock.h"

namespace doorstep {

REGISTER_COMPONENT(ImageBreathLight, Image);
REGISTER_COMPONENT(RotateTransform);

void ImageExtend::SetNativeSize(Image& img, float max_size, float min_size) {
  if (!img.GetSprite()) return;
  img.SetNativeSize();
  const Vec2 size = img.GetRectTransform().Size();
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  if (shorter < min_size || longer > max_size) {
    // Both sides take one factor, so the shape is kept: 400 by 100 with a maximum of 200 becomes
    // 200 by 50.
    img.GetRectTransform().SetSize(size / longer * max_size);
  }
}

void ImageBreathLight::OnUpdate() {
  if (!effctive_) return;
  passtime_ += Clock::Delta();
  const float t = passtime_ < intervals_ ? passtime_ / intervals_ : 1;
  image_->SetColor(Lerp(*start_color_, *end_color_, t).WithAlpha(1));
  if (t < 1) return;
  passtime_ = 0;
  // The next run starts from the colour just reached, so the fade goes back without a jump.
  std::swap(*start_color_, *end_color_);
}

void RotateTransform::OnUpdate() {
  if (!target_trans_) return;
  target_trans_->SetLocalRotation(std::fmod(target_trans_->LocalRotation() + speed_, 360.f));
}

}  // namespace doorstep
