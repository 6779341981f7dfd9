#pragma once

#include "platform/scene/parts.h"

namespace doorstep {

// A street lamp, lit from nightfall until a moment after day break, and set right again whenever
// the clock is reset, as after time away.
class Lamp final : public Component {
 public:
  static constexpr float kSecondsLitAfterDawn = 5;

  // Lit if it is night.
  void ChangeLamp();
  void CloseLamp();
  bool IsLit() const;

 private:
  void OnStart() override;
  void OnHourChanged();

  Child<Object> light_go_{this, "Light"};
};

}  // namespace doorstep
