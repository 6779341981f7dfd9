/*
 * Fits things to the device's screen: a menu is moved down by the height lost to the safe area, a
 * world picture is scaled to the view, and changes in a rectangle's size are passed on. The menu
 * is checked on every update, the picture scaled once at the start.
 */
#include "ui/screen/screen_adaptation.h"

#include "platform/render/screen.h"
#include "platform/render/view.h"

namespace doorstep {

REGISTER_COMPONENT(SafeAreaContent);
REGISTER_COMPONENT(AdaptScreenUI);
REGISTER_COMPONENT(TransformDimensionsChangeListener, RectTransform);

void SafeAreaContent::OnStart() {
  if (!obj_rect_) obj_rect_.Set(Get<RectTransform>());
  if (obj_rect_) ori_pos_y_ = safe_are_offset_ = obj_rect_->AnchoredPosition().y;
}

float SafeAreaContent::GetSafeAreaOffiset(Ref<RectTransform> top) {
  const float strip = Screen::Size().y - Screen::SafeArea().Height();
  if (top) {
    top->SetAnchoredY(top->AnchoredPosition().y - strip);
    Call(callback, strip);
  }
  return -strip;
}

void SafeAreaContent::CheckSafeArea() {
  if (!obj_rect_ || ori_pos_y_ + GetSafeAreaOffiset() == safe_are_offset_) return;
  // The last strip is taken back first, in case this is another.
  obj_rect_->SetAnchoredY(obj_rect_->AnchoredPosition().y + ori_pos_y_ - safe_are_offset_);
  // From -20, a strip of 90 moves the rectangle to -110 and is remembered as -110. If the strip
  // becomes 60, the line above restores -20 and this one gives -80.
  safe_are_offset_ = ori_pos_y_ + GetSafeAreaOffiset(obj_rect_);
}

void AdaptScreenUI::RescaleTransform() {
  constexpr Vec2 kDesignedView{14.2f, 23.8f};
  constexpr float kTallScreenAspect = 0.561f;
  const View view = View::Current();
  // The difference of two opposite corners is the view's size in world units, wherever the camera
  // stands.
  const Vec2 delta = view.ScreenToWorld(Screen::Size()) - view.ScreenToWorld({0, 0});
  const bool tall = Screen::Size().x / Screen::Size().y < kTallScreenAspect;
  GetObject().SetLocalScale(delta / kDesignedView *
                            (tall ? Vec2(0.54f, 0.504f) : Vec2(0.45f, 0.42f)));
}

void TransformDimensionsChangeListener::OnCreate() {
  rt_->SizeChanged().Add(this,
                         [this] { Call(on_transform_size_changed_callback, rt_->SizeDelta()); });
}

}  // namespace doorstep
