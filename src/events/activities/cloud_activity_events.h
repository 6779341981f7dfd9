// What the calendar tells those who show it. The signals last for the run.
#pragma once

#include "events/activities/cloud_activity_info.h"
#include "platform/base/signal.h"

namespace doorstep::CloudActivityEvents {

// An instance has been listed: it wants its button.
Signal<const CloudActivityInfo&>& Listed();
// An instance has left the list, at the end of its window or because its owner ended it.
Signal<const CloudActivityInfo&>& Dropped();

}  // namespace doorstep::CloudActivityEvents
