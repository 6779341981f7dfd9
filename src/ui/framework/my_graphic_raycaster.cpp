/*
 * Swaps a banned panel's hits for one inert hit; an empty list stays empty.
 */
#include "ui/framework/my_graphic_raycaster.h"

namespace doorstep {

REGISTER_COMPONENT(MyGraphicRaycaster, Canvas);

void MyGraphicRaycaster::FilterHits(Vec2, std::vector<Hit>& hits) {
  if (ban_ && !hits.empty()) hits = {Hit{ObjectRef(), hits.back().canvas, /*inert=*/true}};
}

}  // namespace doorstep
