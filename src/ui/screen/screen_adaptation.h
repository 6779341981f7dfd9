#pragma once

#include <functional>

#include "platform/canvas/rect_transform.h"

namespace doorstep {

// Keeps a top menu below the screen's notch. It moves its own rectangle, or the one that `objRect`
// names, by as many units as the notch has pixels.
class SafeAreaContent final : public Component {
 public:
  // Hears the notch's height whenever that has moved the rectangle.
  std::function<void(float)> callback;

  void CheckSafeArea();
  // Minus the notch's height. Given a rectangle, it also moves that down by so much.
  float GetSafeAreaOffiset(Ref<RectTransform> top = {});

 private:
  void OnStart() override;
  void OnUpdate() override { CheckSafeArea(); }

  Link<RectTransform> obj_rect_{this, "objRect"};
  float ori_pos_y_ = 0;
  float safe_are_offset_ = 0;
};

// Scales a picture in the world to what the camera sees.
class AdaptScreenUI final : public Component {
 public:
  void RescaleTransform();

 private:
  void OnStart() override { RescaleTransform(); }
};

// Reports its rectangle's size delta whenever the size changes.
class TransformDimensionsChangeListener final : public Component {
 public:
  std::function<void(Vec2)> on_transform_size_changed_callback;

 private:
  void OnCreate() override;

  Child<RectTransform> rt_{this, "."};
};

}  // namespace doorstep
