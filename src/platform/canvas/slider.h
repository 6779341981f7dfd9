#pragma once

#include "platform/canvas/button.h"

namespace doorstep {

class Image;

// A number chosen by dragging, or with interactable="false" only shown. It fills the Image that
// `bar` names and moves `handle` across that object's parent. Attributes: min, max, value, whole.
class Slider : public Control, public DragHandler {
 public:
  float GetValue() const { return value_; }
  // Tells the listeners at once, and only of a change.
  void SetValue(float value);
  void SetValueQuietly(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);

  template <class OwnerType, class Listener>
  ListenerId OnChange(OwnerType owner, Listener listener) {
    return changed_.Add(owner, std::move(listener));
  }
  Signal<float>& Changed() { return changed_; }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(Vec2) const override { return Responds(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnCreate() override { SetValueQuietly(value_); }

 private:
  Link<Image> bar_{this, "bar"};
  Link<RectTransform> handle_{this, "handle"};
  Value<float> min_{this, "min", 0.f};
  Value<float> max_{this, "max", 1.f};
  Value<float> value_{this, "value", 0.f};
  Value<bool> whole_{this, "whole"};
  Signal<float> changed_;
};

}  // namespace doorstep
