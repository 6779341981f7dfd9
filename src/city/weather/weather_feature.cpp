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
  // TODO(DeliveryCenterManager): its Init restores the event and starts the weather instead.
  const EventPlace place = EventPlace::Current();
  SceneDeliveryEvent().current = RestoreDeliveryEvent(place.scene_id, place.today);
  weather->Init();
}

// A district's event and its due news belong to it: entering another forgets them, and entering
// the district again restores the event alone, as its clock starts.
void ForgetTheLastDistrictsEvent() { SceneDeliveryEvent() = {}; }

}  // namespace

DOORSTEP_FEATURE(Weather, {.restore = {150, &ForgetTheLastDistrictsEvent},
                           .clock_set = {-350, &StartWeather}});

}  // namespace doorstep
