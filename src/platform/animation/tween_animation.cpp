/*
 * Builds a tween from the template's attributes when it is first needed and keeps it for
 * replaying. One value drives all the listed properties.
 */
#include "platform/animation/tween_animation.h"

#include "platform/animation/animated_property.h"

namespace doorstep {

void TweenAnimation::OnEnable() {
  if (auto_play_) Restart();
}

const Tween& TweenAnimation::Made() {
  if (tween_) return tween_;
  std::vector<PropertySetter> setters;
  for (const std::string& name : *properties_) setters.push_back(BindProperty(GetObject(), name));
  const auto set_all = [setters](float value) {
    for (const PropertySetter& set : setters) {
      if (set) set(value);
    }
  };
  // Shows the start value at once, since the tween itself sets nothing until its delay is over.
  set_all(from_);
  tween_ = Tweens::Value(this, from_, to_, duration_, set_all)
               .SetEase(*ease_)
               .SetDelay(delay_)
               .SetLoops(loops_, yoyo_ ? LoopType::kYoyo : LoopType::kRestart)
               .SetUnscaled(unscaled_)
               .SetAutoKill(false)
               .Pause();
  return tween_;
}

REGISTER_COMPONENT(TweenAnimation);

}  // namespace doorstep
