// What the troubles tell those who show them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::TroubleEvents {

// A trouble is waiting to be heard, or no longer is: it hears which.
Signal<bool>& FlagChanged();
// A trouble has been answered, so there is one more to look back on.
Signal<>& AnswersChanged();
// A reward for an answered trouble has come due or been taken.
Signal<>& RewardsChanged();

}  // namespace doorstep::TroubleEvents
