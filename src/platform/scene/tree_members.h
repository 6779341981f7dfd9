#pragma once

#include <cstdint>

namespace doorstep {

class Object;

// Goes up whenever what stands active under the object changes: an object made, destroyed, moved
// or switched on or off under it, or a component added. What keeps a list of the components under
// an object, such as the HUD's buttons, keeps it by this; their places and looks change far more
// often, and are marked by the object's TreeChanges. Counted only for the few objects that ask.
uint32_t TreeMembers(const Object& object);

}  // namespace doorstep
