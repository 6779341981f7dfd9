// What the local activities tell those who show them. The signals last for the run.
#pragma once

#include "platform/base/signal.h"

namespace doorstep::ActivityEvents {

// The HUD's activity dot, with whether something waits (ActivityManager::NeedShowRedPoint).
Signal<bool>& RedPointChanged();

// Tells the HUD again, when a district stands to ask.
void RefreshRedPoint();

// The growth fund's dots (ActivityManager::NeedShowRedPoint_Fund): a row to claim, and the bought
// fund run to its end.
Signal<bool, bool>& FundRedPointChanged();
void RefreshFundRedPoint();

}  // namespace doorstep::ActivityEvents
