/*
 * Turns a drag along a track into a number within a range. Each new value passes through
 * SetValueQuietly, which also moves the bar and handle; SetValue adds the signal.
 */
#include "platform/canvas/slider.h"

#include <cmath>

#include "platform/canvas/image.h"

namespace doorstep {

REGISTER_COMPONENT(Slider, RectTransform);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  if (value_ != before) changed_.Emit(value_);
}

void Slider::SetValueQuietly(float value) {
  if (whole_) value = std::nearbyint(value);
  // A NaN fails the comparison and so becomes the minimum.
  value_ = value > min_ ? std::min(value, *max_) : *min_;
  const float fraction = InverseLerp(min_, max_, value_);
  if (bar_) bar_->SetFillAmount(fraction);
  if (handle_) handle_->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

// Listeners hear of it if the new range moves the value: 8 becomes 5 under 0 to 5.
void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Responds()) return;
  const RectTransform& track =
      handle_ ? *handle_->GetObject().Parent()->Get<RectTransform>() : GetRectTransform();
  const Rect span = track.LocalRect();
  const float x = track.ScreenToLocal(event.position).x;
  SetValue(Lerp(*min_, *max_, InverseLerp(span.min.x, span.max.x, x)));
}

}  // namespace doorstep
