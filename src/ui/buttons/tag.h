#pragma once

#include "platform/base/ref.h"

namespace doorstep {

class Button;
class RectTransform;

// One tab of a tab group.
struct Tag {
  Ref<RectTransform> rect_trans;
  Ref<Button> button;
  int index = 0;
};

}  // namespace doorstep
