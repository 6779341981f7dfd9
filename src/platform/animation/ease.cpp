#include "platform/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace doorstep {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A ball that hops three times, each hop four times as high as the last, and then rises to the top.
float InBounce(float t) {
  const float time = t * 2.75f;
  float start = 0;
  for (float span : {0.25f, 0.5f, 1.f, 2.f}) {
    if (time < start + span) return (time - start) * (start + span - time);
    start += span;
  }
  return 1;
}

struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<Family, 8> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Back", InBack},
    {"Elastic", InElastic},
    {"Bounce", InBounce},
}};
constexpr std::array<std::string_view, 3> kWays{"In", "Out", "InOut"};
constexpr int kFirstInFamily = static_cast<int>(Ease::kInSine);

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::kLinear) return t;
  if (ease == Ease::kStep) return 0;

  const int index = static_cast<int>(ease) - kFirstInFamily;
  const auto in = kFamilies[index / kWays.size()].in;
  switch (index % kWays.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

bool ParseValue(std::string_view name, Ease& ease) {
  if (name == "Linear" || name == "Step") {
    ease = name == "Step" ? Ease::kStep : Ease::kLinear;
    return true;
  }
  int value = kFirstInFamily;
  for (const Family& family : kFamilies) {
    for (std::string_view way : kWays) {
      if (name.starts_with(way) && name.substr(way.size()) == family.name) {
        ease = static_cast<Ease>(value);
        return true;
      }
      ++value;
    }
  }
  return false;
}

}  // namespace doorstep
