#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/parts.h"

namespace doorstep {

// A tween that a template carries, which can be played both ways again and again.
//
//   <Object with="TweenAnimation" property="scale, alpha" from="0" to="1" duration="0.3"/>
//
// animated_property.h lists the properties. It starts whenever it is enabled, unless autoPlay is
// false. Also ease, delay, loops (-1 for ever), yoyo and unscaled.
class TweenAnimation : public Component {
 public:
  void Rewind() { Made().Rewind(); }
  void PlayForward() { Made().PlayForward(); }
  void PlayBackwards() { Made().PlayBackwards(); }
  void Restart() { Made().Restart(); }
  // Of one loop.
  float Duration() const { return duration_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { tween_.Pause(); }

 private:
  const Tween& Made();

  Value<std::vector<std::string>> properties_{this, "property"};
  Value<float> from_{this, "from", 0};
  Value<float> to_{this, "to", 1};
  Value<float> duration_{this, "duration", 1};
  Value<float> delay_{this, "delay"};
  Value<Ease> ease_{this, "ease", Ease::kOutQuad};
  Value<int> loops_{this, "loops", 1};
  Value<bool> yoyo_{this, "yoyo"};
  Value<bool> unscaled_{this, "unscaled"};
  Value<bool> auto_play_{this, "autoPlay", true};
  Tween tween_;
};

}  // namespace doorstep
