#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace doorstep {

// Tints every lit renderer by the time of day: 0.5 is noon, 0 and 1 are midnight, and the light
// turns warm on the way between them. With none enabled it is always noon.
//
//   <DayCycle time="0.5"/>
class DayCycle : public Component {
 public:
  static Color CurrentLight();
  static Color LightAt(float time);

  float Time() const { return time_; }
  void SetTime(float time) { time_ = time; }

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;

 private:
  float time_ = 0.5f;
};

}  // namespace doorstep
