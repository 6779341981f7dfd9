#pragma once

#include "platform/scene/parts.h"

namespace doorstep {

// The base of list cells and of the parts of the main screen. Whenever it is enabled it takes the
// language's font and gives its buttons their press feedback; an override of OnEnable calls this.
class UIItemBase : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace doorstep
