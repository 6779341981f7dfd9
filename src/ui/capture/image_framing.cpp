/*
 * Two drag handles act on one target rectangle: ImageMove shifts it and ImageResizer changes its
 * size. Both measure from the size and position noted at creation, and both ask AllowedTravel for
 * the room left, which shrinks as the rectangle grows.
 */
#include "ui/capture/image_framing.h"

#include "platform/render/screen.h"

namespace doorstep {

REGISTER_COMPONENT(ImageMove);
REGISTER_COMPONENT(ImageResizer);

void ImageHandle::OnCreate() {
  origin_size_ = target_rect_->SizeDelta();
  origin_position_ = target_rect_->AnchoredPosition();
}

void ImageHandle::ResetData() {
  target_rect_->SetSizeDelta(origin_size_);
  target_rect_->SetAnchoredPosition(origin_position_);
}

Vec2 ImageHandle::AllowedTravel() const {
  const Vec2 aspect_factors = Screen::Size() / Screen::CanvasScale() / Screen::kReferenceSize;
  // Half of the spare room lies on each side: a first width of 400, a maxRatio of 1.5 and an
  // aspect factor of 1 allow 600, so at width 500 it may go 50 either way.
  return (origin_size_ * *max_ratio_ * aspect_factors - target_rect_->SizeDelta()) / 2.f;
}

// So that the handle stays under the finger in a window of any size.
Vec2 ImageHandle::CanvasDelta(const PointerEvent& event) {
  return event.delta / Screen::CanvasScale();
}

void ImageMove::OnDrag(const PointerEvent& event) {
  // A rectangle larger than its box has negative travel, which would put the clamp's lower bound
  // above its upper one. Zero pins it to its first place instead.
  const Vec2 travel = glm::max(AllowedTravel(), 0.f);
  target_rect_->SetAnchoredPosition(
      glm::clamp(target_rect_->AnchoredPosition() + CanvasDelta(event), origin_position_ - travel,
                 origin_position_ + travel));
  drag_event.Emit();
}

void ImageResizer::OnCreate() {
  SetPivot(pivot_type_);
  ImageHandle::OnCreate();
}

void ImageResizer::SetPivot(PivotType pivot_type) {
  constexpr std::array kPivots{Vec2{0, 1}, Vec2{0.5f, 0.5f}, Vec2{1, 0}};
  target_rect_->SetPivot(kPivots.at(static_cast<size_t>(pivot_type)));
}

void ImageResizer::OnDrag(const PointerEvent& event) {
  const Vec2 before = target_rect_->SizeDelta();
  // The y sign is flipped, so at scale and speed 1 a drag of (10, -10) adds 10 to both width and
  // height.
  const Vec2 growth = CanvasDelta(event) * Vec2{1, -1} * *drag_speed_;
  Vec2 size = glm::clamp(before + growth, origin_size_ * *min_ratio_, origin_size_ * *max_ratio_);
  // The width decides: from a first size of 400 by 300, a width of 500 gives a height of 375.
  if (is_equal_ratio_) size.y = origin_size_.y * size.x / origin_size_.x;
  target_rect_->SetSizeDelta(size);
  // AllowedTravel reads the size from the rectangle itself, so the new size has to be applied
  // before it can be tested, and is taken back if it fails.
  if (IsTargetPositionOutOfBounds()) target_rect_->SetSizeDelta(before);
  drag_event.Emit();
}

bool ImageResizer::IsTargetPositionOutOfBounds() const {
  const Vec2 offset = glm::abs(target_rect_->AnchoredPosition() - origin_position_);
  const Vec2 travel = AllowedTravel();
  return offset.x >= travel.x || offset.y >= travel.y;
}

}  // namespace doorstep
