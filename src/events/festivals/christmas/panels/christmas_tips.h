#pragma once

namespace doorstep {

// The three-second tip that a Christmas task is done.
void ShowChristmasMissionTip();

}  // namespace doorstep
