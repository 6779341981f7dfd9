// Choosing, saving and restoring the district's delivery event: plain functions that the delivery
// centres call with the event they hold.
#pragma once

#include <cstdint>
#include <vector>

#include "city/delivery/events/delivery_event_for_weather.h"

namespace doorstep {

// Where and when an event is chosen.
struct EventPlace {
  int scene_id = 0;
  int zone_id = 0;  // the district's highest opened zone
  int prosperity_level = 0;
  int64_t today = 0;

  // The running district's, by the clock.
  static EventPlace Current();
};

// The rows that answer the weather's event type in this place, in table order.
std::vector<DeliveryEventRow> EventCandidates(int event_type, const EventPlace& place);

// The day's weather asks for an event of its type (0 for none): the current event is checked
// first, and while one lasts no other starts. A new one is drawn from the candidates and saved.
// Tells whether one began, so that its news is due.
bool RefreshDeliveryEvent(DeliveryEventForWeather& current, int event_type,
                          const EventPlace& place);
void SaveDeliveryEventInfo(int scene_id, const DeliveryEventForWeather& event);
// The saved event, or none; one that has ended by today is none too.
DeliveryEventForWeather RestoreDeliveryEvent(int scene_id, int64_t today);

}  // namespace doorstep
