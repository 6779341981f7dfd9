#include "core/framework/hud_clearance.h"

#include <algorithm>
#include <vector>

#include "core/framework/hud_buttons.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"

namespace doorstep {

HudClearance ClearOfTheHud(const Rect& rect, float most) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const View view = camera->CurrentView();
  const Rect seen = view.WorldRect();
  const float left = std::min(seen.min.x, seen.max.x);
  const float right = std::max(seen.min.x, seen.max.x);
  const float margin = 0.02f * (right - left);
  std::vector<Rect> buttons;
  for (const Rect& area : HudButtonAreas()) {
    const Vec2 a = view.ScreenToWorld(area.min);
    const Vec2 b = view.ScreenToWorld(area.max);
    buttons.push_back({glm::min(a, b) - margin, glm::max(a, b) + margin});
  }
  float shift = 0;
  if (rect.Width() + 2 * margin <= right - left) {
    if (rect.min.x < left + margin) shift = left + margin - rect.min.x;
    if (rect.max.x > right - margin) shift = right - margin - rect.max.x;
    for (const Rect& button : buttons) {
      const Rect moved{rect.min + Vec2(shift, 0), rect.max + Vec2(shift, 0)};
      if (!moved.Overlaps(button)) continue;
      const bool on_the_right = button.min.x + button.max.x > left + right;
      shift += on_the_right ? button.min.x - moved.max.x : button.max.x - moved.min.x;
    }
    shift = std::clamp(shift, -most, most);
  }
  const Rect moved{rect.min + Vec2(shift, 0), rect.max + Vec2(shift, 0)};
  const bool covered =
      std::ranges::any_of(buttons, [&](const Rect& button) { return moved.Overlaps(button); });
  return {shift, covered};
}

}  // namespace doorstep
