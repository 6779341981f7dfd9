// The district's delivery event as the scene holds it, and its news, due at the first quiet frame.
#pragma once

#include "city/delivery/events/delivery_event_for_weather.h"

namespace doorstep {

struct DeliveryEventState {
  DeliveryEventForWeather current;
  // The news panel is due. Never saved: leaving before a quiet frame loses the news.
  bool show_event_ui = false;
};

// The delivery centres' manager restores it at each reset of the clock, and steps its news.
DeliveryEventState& SceneDeliveryEvent();
inline const DeliveryEventForWeather& CurrentDeliveryEvent() {
  return SceneDeliveryEvent().current;
}

// The weather's start and each new day ask for the day's event; a new one makes its news due.
void RefreshSceneDeliveryEvent(int event_type);

// A frame's step: drops news of an event that has ended meanwhile, and opens it once no panel
// shows, the HUD is up and the tutorial is not.
void StepEventNews(DeliveryEventState& state);

}  // namespace doorstep
