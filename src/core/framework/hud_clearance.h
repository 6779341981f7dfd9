#pragma once

#include "platform/base/math.h"

namespace doorstep {

// How a thing that floats over the world, such as a speech bubble or an order's countdown, keeps
// clear of the screen's edges and the HUD's buttons: it moves across by `shift` world units, at
// most `most` either way so that it stays over what it belongs to, towards the middle where a
// button is in the way (the buttons stand along the edges). `covered` says it would still lie over
// a button, and then it waits unseen until what it belongs to moves clear.
struct HudClearance {
  float shift = 0;
  bool covered = false;
};

// `rect` is where it stands in the world, unshifted. No camera, no shift.
HudClearance ClearOfTheHud(const Rect& rect, float most);

}  // namespace doorstep
