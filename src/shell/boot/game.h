#pragma once

#include "shell/boot/launch.h"

namespace doorstep {

// Plays the game in a window until it is closed. Returns the exit status; a run that cannot start
// says why.
int RunInWindow(LaunchOptions options);

}  // namespace doorstep
