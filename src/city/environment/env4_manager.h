#pragma once

#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The valley's dressing. Every piece of it shows from the start, whichever zones are open, so a
// refresh leaves the scene as it is; the manager is the valley's part in the scene's refresh.
class Env4Manager final : public SingletonNoNewScript<Env4Manager> {
 public:
  // As the district is entered and whenever a zone opens.
  void RefreshEnv() {}
};

}  // namespace doorstep
