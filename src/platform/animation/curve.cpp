#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/animation/words.h"
#include "platform/base/math.h"

namespace doorstep {

Curve Curve::Parse(std::string_view text) {
  Curve curve;
  curve.keys_.reserve(std::ranges::count(text, ',') + 1);
  Key key;
  for (Words keys(text, ','); !keys.Done();) {
    Words words(keys.Next());
    key.time = words.Number();
    key.value = words.Number();
    if (!words.Done() && !ParseValue(words.Rest(), key.ease)) {
      throw std::invalid_argument("'" + std::string(words.Rest()) + "' is not an ease");
    }
    if (!curve.Empty() && key.time < curve.Length()) {
      throw std::invalid_argument("a curve's keys must be in order of time");
    }
    curve.keys_.push_back(key);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys_.end()) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return LerpUnclamped(last.value, next->value, Eased(last.ease, share));
}

bool ParseValue(std::string_view text, Curve& curve) {
  try {
    curve = Curve::Parse(text);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace doorstep
