// The weather's place in the district's comings and goings: it starts at each reset of the clock,
// once the prosperity level is known, in a district that has weather.
#include "city/delivery/events/delivery_event_choice.h"
#include "city/delivery/events/delivery_event_news.h"
#include "city/weather/weather_system_manager.h"
#include "core/framework/feature.h"

namespace doorstep {
namespace {

void StartWeather() {
  const Ref<WeatherSystemManager> weather = WeatherSystemManager::Instance();
  if (!weather) return;
  // TODO(DeliveryCenterManager): its Init restores the event and starts the weather, in place of
  // this.
  const EventPlace place = EventPlace::Current();
  SceneDeliveryEvent().current = RestoreDeliveryEvent(place.scene_id, place.today);
  weather->Init();
}

}  // namespace

DOORSTEP_FEATURE(Weather, {.clock_set = {-350, &StartWeather}});

}  // namespace doorstep
