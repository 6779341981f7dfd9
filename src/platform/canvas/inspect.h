#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

// What a player can see and reach on the canvases, for play scripts and tests.

namespace doorstep {

class Object;
class Text;

// The box around an object's rectangle, in screen pixels; nothing if it has no rectangle.
std::optional<Rect> ScreenRectOf(const Object& object);
// The part of that which the masks above it and the screen's edges leave; may be empty.
Rect VisibleScreenRectOf(const Object& object);
// Whether it is active on an enabled canvas and not faded out. It may be scrolled out of sight.
bool IsShown(const Object& object);

// The labels with something to say of which some part is in sight, oldest first.
std::vector<Ref<Text>> VisibleTexts();
// The objects in sight that take clicks and that nothing covers.
std::vector<Ref<Object>> TappableObjects();
// The shown objects that take clicks, covered or not: quicker to list, for a pick among them.
std::vector<Ref<Object>> ClickableObjects();
// Whether what is pressed at the middle of its visible part is the object or inside it.
bool IsUncovered(const Object& object);

}  // namespace doorstep
