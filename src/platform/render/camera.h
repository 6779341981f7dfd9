#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace doorstep {

// An orthographic camera centred on its object. The one enabled last is the main camera, through
// which the world and the canvases are drawn.
//
//   <Camera size="13" background="#B5DB8C"/>
class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground = Color::Rgb(0xB5DB8C);

  // May be none: View::Current() works either way.
  static Ref<Camera> Main();

  // Half the visible height, in world units.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size) { size_ = size; }
  Color Background() const { return background_; }
  void SetBackground(Color color) { background_ = color; }

  View CurrentView() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return CurrentView().WorldToScreen(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return CurrentView().ScreenToWorld(screen); }

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float size_ = View{}.half_height;
  Color background_ = kDefaultBackground;
};

}  // namespace doorstep
