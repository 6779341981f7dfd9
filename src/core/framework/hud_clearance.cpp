#include "core/framework/hud_clearance.h"

#include <algorithm>
#include <vector>

#include "core/framework/hud_buttons.h"
#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"

namespace doorstep {

namespace {

// The HUD's buttons in the world, with the margin kept from them and the edges of the view:
// worked out again only when the buttons or the view have moved, for every bubble that asks.
struct ButtonsInTheWorld {
  int64_t frame = -1;
  View view;
  float left = 0;
  float right = 0;
  float margin = 0;
  std::vector<Rect> buttons;
  // What they were worked out from, on the screen.
  std::vector<Rect> areas;
  // The heights that some button spans, joined where they overlap, lowest first: a bubble at none
  // of them meets no button.
  std::vector<std::pair<float, float>> heights;
};

std::vector<std::pair<float, float>> HeightsSpanned(const std::vector<Rect>& buttons) {
  std::vector<std::pair<float, float>> spans;
  for (const Rect& button : buttons) spans.emplace_back(button.min.y, button.max.y);
  std::ranges::sort(spans);
  std::vector<std::pair<float, float>> joined;
  for (const auto& [low, high] : spans) {
    if (!joined.empty() && low <= joined.back().second) {
      joined.back().second = std::max(joined.back().second, high);
    } else {
      joined.emplace_back(low, high);
    }
  }
  return joined;
}

bool SameRects(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  return std::ranges::equal(
      a, b, [](const Rect& x, const Rect& y) { return x.min == y.min && x.max == y.max; });
}

const ButtonsInTheWorld& ButtonsSeenFrom(const View& view) {
  ButtonsInTheWorld& kept = PerRun<ButtonsInTheWorld>();
  const bool same_view = kept.view.center == view.center &&
                         kept.view.half_height == view.half_height &&
                         kept.view.screen_size == view.screen_size;
  if (kept.frame == Clock::Frame() && same_view) return kept;
  const std::vector<Rect>& areas = HudButtonAreas();
  const bool known = kept.frame >= 0;
  kept.frame = Clock::Frame();
  // The buttons mostly stand from one step to the next.
  if (known && same_view && SameRects(kept.areas, areas)) return kept;
  kept.areas = areas;
  const Rect seen = view.WorldRect();
  kept.view = view;
  kept.left = std::min(seen.min.x, seen.max.x);
  kept.right = std::max(seen.min.x, seen.max.x);
  kept.margin = 0.02f * (kept.right - kept.left);
  kept.buttons.clear();
  for (const Rect& area : areas) {
    const Vec2 a = view.ScreenToWorld(area.min);
    const Vec2 b = view.ScreenToWorld(area.max);
    kept.buttons.push_back({glm::min(a, b) - kept.margin, glm::max(a, b) + kept.margin});
  }
  kept.heights = HeightsSpanned(kept.buttons);
  return kept;
}

// Whether they share some height, as Rect::Overlaps asks it.
bool AtTheHeightOf(const Rect& rect, const Rect& button) {
  return rect.min.y < button.max.y && button.min.y < rect.max.y;
}

}  // namespace

HudClearance ClearOfTheHud(const Rect& rect, float most) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const ButtonsInTheWorld& seen = ButtonsSeenFrom(camera->CurrentView());
  const float left = seen.left;
  const float right = seen.right;
  const float margin = seen.margin;
  const bool at_a_button = std::ranges::any_of(seen.heights, [&](const auto& span) {
    return rect.min.y < span.second && span.first < rect.max.y;
  });
  static const std::vector<Rect> kNone;
  const std::vector<Rect>& buttons = at_a_button ? seen.buttons : kNone;
  float shift = 0;
  if (rect.Width() + 2 * margin <= right - left) {
    if (rect.min.x < left + margin) shift = left + margin - rect.min.x;
    if (rect.max.x > right - margin) shift = right - margin - rect.max.x;
    for (const Rect& button : buttons) {
      // Moved only sideways, it meets no button beside it: most are asked of none.
      if (!AtTheHeightOf(rect, button)) continue;
      const Rect moved{rect.min + Vec2(shift, 0), rect.max + Vec2(shift, 0)};
      if (!moved.Overlaps(button)) continue;
      const bool on_the_right = button.min.x + button.max.x > left + right;
      shift += on_the_right ? button.min.x - moved.max.x : button.max.x - moved.min.x;
    }
    shift = std::clamp(shift, -most, most);
  }
  const Rect moved{rect.min + Vec2(shift, 0), rect.max + Vec2(shift, 0)};
  const bool covered = std::ranges::any_of(buttons, [&](const Rect& button) {
    return AtTheHeightOf(rect, button) && moved.Overlaps(button);
  });
  return {shift, covered};
}

}  // namespace doorstep
