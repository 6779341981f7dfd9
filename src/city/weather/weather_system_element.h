#pragma once

#include "platform/render/particle_system.h"
#include "platform/scene/parts.h"
#include "tables/enums.h"

namespace doorstep {

// The scene's snow, or whatever else falls on one kind of day: a particle system that plays only
// under its own weather. Its object stays switched on when it stops, so that what is already in
// the air drifts down.
//
// Attributes: WeatherType.
class WeatherSystemElement final : public Component {
 public:
  EWeatherType WeatherType() const { return weather_type_; }
  void CloseFX();
  void WeatherChange(EWeatherType weather);

 private:
  void OnDestroy() override;

  Value<EWeatherType> weather_type_{this, "WeatherType", EWeatherType::Sun};
  OptionalChild<ParticleSystem> effect_{this, "."};
};

}  // namespace doorstep
