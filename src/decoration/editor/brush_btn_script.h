#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace doorstep {

// The brush beside a carried covering: a tap on it covers the whole room with the covering, after
// a question that the player can switch off ("RemindBrushBlcok").
class BrushBtnScript final : public Component {
 public:
  static constexpr float kTapPixels = 10;

 private:
  void OnEnable() override { pressed_ = false; }
  void OnLateUpdate() override;
  static void Brush();

  bool pressed_ = false;
  Vec2 press_position_{0};
};

}  // namespace doorstep
