#pragma once

#include "platform/base/ref.h"

namespace doorstep {

// Runs one step of starting up. If it throws, that is logged as a fault and the start goes on.
void RunLaunchStep(const Action& step);

}  // namespace doorstep
