#pragma once

#include <optional>

#include "platform/base/math.h"

namespace doorstep {

// The Christmas panel, if it is open, shows the new balance of Christmas coins: flying them in
// from `from` (a world point of the panel) when given, or at once.
void ShowChristmasCoins(std::optional<Vec2> from);

}  // namespace doorstep
