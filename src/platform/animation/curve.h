#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/ease.h"

namespace doorstep {

// An authored value over time, written as keys of a time and a value: "0 0 OutBack, 0.3 1, 1 0".
// An ease after a key shapes the way from that key on, until another is named; the first is
// linear. Outside its keys a curve keeps its end values, and with no keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::kLinear;
  };

  Curve() = default;
  // Throws unless the text is keys in order of time.
  static Curve Parse(std::string_view text);

  float Evaluate(float time) const;
  // The time of the last key.
  float Length() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;
};

// Lets a component declare Value<Curve>.
bool ParseValue(std::string_view text, Curve& curve);

}  // namespace doorstep
