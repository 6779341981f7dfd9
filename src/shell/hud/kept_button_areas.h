#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace doorstep {

class Button;
class Object;

// Where the HUD's shown buttons are on the screen, kept between the steps that ask. The HUD's
// figures and clock change it many times a second, and its buttons rarely: a button's area is
// worked out again only when something is marked on it or on an object above it up to the HUD, or
// when the view moves; the list of buttons, when what stands under the HUD changes.
class KeptButtonAreas {
 public:
  const std::vector<Rect>& Of(const Object& hud);

 private:
  struct Kept {
    Ref<Button> button;
    bool worked_out = false;
    uint32_t changes = 0;
    std::optional<Rect> area;  // none while it is not shown
  };

  bool known_ = false;
  uint32_t changes_ = 0;
  View view_;
  uint32_t members_ = 0;
  std::vector<Kept> buttons_;
  std::vector<Rect> areas_;
};

}  // namespace doorstep
