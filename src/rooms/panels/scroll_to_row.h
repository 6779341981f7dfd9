#pragma once

#include "platform/scene/routine.h"

namespace doorstep {

class Object;
class ScrollView;

// How long a glide takes, by where in the list it ends.
struct GlideSeconds {
  float near_top;
  float middle;
  float near_bottom;
};

// Waits a frame for the layout, then glides a vertical list until the row is near its top, or as
// far as the list goes. A row that is there already, or none, moves nothing.
Routine ScrollToRow(Ref<ScrollView> list, Ref<Object> row, GlideSeconds seconds);

}  // namespace doorstep
