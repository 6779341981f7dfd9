/*
 * Tints by the time of day of the cycle enabled last, or gives white when that one is not active.
 */
#include "platform/render/day_cycle.h"

#include "platform/base/per_run.h"
#include "platform/scene/attributes.h"

namespace doorstep {
namespace {

constexpr Color kDusk = Color::Rgb(0xF5CDB4);
constexpr Color kNight = Color::Rgb(0x8C96CD);

struct Sky {
  Ref<DayCycle> cycle;
};

}  // namespace

Color DayCycle::CurrentLight() {
  const Ref<DayCycle> cycle = PerRun<Sky>().cycle;
  return cycle && cycle->ActiveAndEnabled() ? LightAt(cycle->time_) : kWhite;
}

Color DayCycle::LightAt(float time) {
  // Noon is mirrored: 0.25 and 0.75 both give 1, full dusk, while 0.125 gives 1.5, halfway from
  // dusk to night.
  const float from_noon = std::abs(time - 0.5f) * 4;
  return from_noon < 1 ? Lerp(kWhite, kDusk, from_noon) : Lerp(kDusk, kNight, from_noon - 1);
}

void DayCycle::Load(const Attributes& attributes) { attributes.Read("time", time_); }
void DayCycle::OnEnable() { PerRun<Sky>().cycle = this; }

REGISTER_COMPONENT(DayCycle);

}  // namespace doorstep
