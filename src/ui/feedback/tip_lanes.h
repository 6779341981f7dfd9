#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace doorstep {

class Object;

// Marks what a floating tip must never cross: the HUD's top bar, a window's title.
//
//   <Row name="TitleTab" with="Image KeepsTipsClear"/>
class KeepsTipsClear final : public Component {
 public:
  // The rectangles of those that are showing, in the coordinates of `layer`.
  static std::vector<Rect> InLayer(const Object& layer);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The height at which a tip that would stand at `wanted` is to stand: the highest at or below it at
// which the tip, over all of its rise (`reach`, around where it stands), lies over none of
// `kept_clear`, by a small gap. Never lower than `lowest`.
float TipLane(float wanted, const Rect& reach, std::span<const Rect> kept_clear, float lowest);

}  // namespace doorstep
