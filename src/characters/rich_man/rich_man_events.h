// What the rich man tells those who show him. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::RichManEvents {

// He has arrived (true), or has begun to leave (false).
Signal<bool>& VisitChanged();

}  // namespace doorstep::RichManEvents
