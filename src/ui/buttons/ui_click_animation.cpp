#include "ui/buttons/ui_click_animation.h"

#include "platform/canvas/button.h"

namespace doorstep {

REGISTER_COMPONENT(UIClickAnimation);
REGISTER_COMPONENT(NoClickAnimation);

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kSpringBackSeconds = 0.08f;

}  // namespace

void UIClickAnimation::OnTouchBegin() {
  if (!show_click_animation || (owner_button && !owner_button->Interactable())) return;
  if (std::exchange(animation_start_, true)) return;
  spring_back_.Kill();
  GetObject().SetLocalScale(origin_scale * kPressedScale);
}

// Whatever has shrunk comes back, even if it was switched off under the finger or the game paused.
void UIClickAnimation::OnTouchEnd() {
  if (!std::exchange(animation_start_, false)) return;
  spring_back_ =
      Tweens::Scale(this, origin_scale, kSpringBackSeconds).SetEase(Ease::kInOutSine).SetUnscaled();
}

}  // namespace doorstep
