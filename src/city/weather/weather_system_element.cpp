/*
 * Plays or stops one particle effect as the manager announces the weather, and leaves the
 * manager's list when destroyed; an element without a particle system ignores both calls.
 */
#include "city/weather/weather_system_element.h"

#include "city/weather/weather_system_manager.h"

namespace doorstep {

REGISTER_COMPONENT(WeatherSystemElement);

void WeatherSystemElement::CloseFX() {
  if (effect_) effect_->Stop();
}

void WeatherSystemElement::WeatherChange(EWeatherType weather) {
  if (!effect_) return;
  if (weather != WeatherType()) return effect_->Stop();
  GetObject().SetActive(true);
  effect_->Play();
}

void WeatherSystemElement::OnDestroy() {
  if (const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance()) {
    weather->UnregisterElement(this);
  }
}

}  // namespace doorstep
