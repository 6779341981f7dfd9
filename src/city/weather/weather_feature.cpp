// The weather's place in the district's comings and goings. The delivery depots' manager starts it
// at each reset of the clock (its Init), once the prosperity level is known.
#include "city/delivery/events/delivery_event_news.h"
#include "core/framework/feature.h"

namespace doorstep {
namespace {

// A district's event and its due news belong to it: entering another forgets them, and entering
// the district again restores the event alone, as its clock starts.
void ForgetTheLastDistrictsEvent() { SceneDeliveryEvent() = {}; }

}  // namespace

DOORSTEP_FEATURE(Weather, {.restore = {150, &ForgetTheLastDistrictsEvent}});

}  // namespace doorstep
