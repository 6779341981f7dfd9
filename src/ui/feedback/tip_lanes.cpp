#include "ui/feedback/tip_lanes.h"

#include <algorithm>

#include "platform/base/per_run.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"

namespace doorstep {
namespace {

constexpr float kGap = 12;

std::vector<Ref<KeepsTipsClear>>& Showing() { return PerRun<std::vector<Ref<KeepsTipsClear>>>(); }

}  // namespace

REGISTER_COMPONENT(KeepsTipsClear);

void KeepsTipsClear::OnEnable() { Showing().push_back(this); }

void KeepsTipsClear::OnDisable() { std::erase(Showing(), Ref<KeepsTipsClear>(this)); }

std::vector<Rect> KeepsTipsClear::InLayer(const Object& layer) {
  const Affine to_layer = layer.ToWorld().Inverse();
  std::vector<Rect> rects;
  for (const Ref<KeepsTipsClear>& each : Showing()) {
    if (!each) continue;
    if (const Ref<RectTransform> rect = each->GetObject().Get<RectTransform>()) {
      rects.push_back(to_layer.Bounds(rect->WorldRect()));
    }
  }
  return rects;
}

float TipLane(float wanted, const Rect& reach, std::span<const Rect> kept_clear, float lowest) {
  float y = wanted;
  // The tip only goes down, so each rectangle can push it at most once. Rounding can leave it a
  // hair inside the rectangle that has just pushed it, which must not push it again for ever.
  for (bool pushed = true; pushed && y > lowest;) {
    pushed = false;
    for (const Rect& clear : kept_clear) {
      const Rect padded{clear.min - kGap, clear.max + kGap};
      const Rect tip{reach.min + Vec2{0, y}, reach.max + Vec2{0, y}};
      const float below = padded.min.y - reach.max.y;
      if (!tip.Overlaps(padded) || below >= y) continue;
      y = below;
      pushed = true;
    }
  }
  return std::max(y, lowest);
}

}  // namespace doorstep
