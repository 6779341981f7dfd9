// The shopkeepers' root: it lasts for the run, across districts, and is reached from shops, queues
// and panels alike. Release drops it; the next Instance reads everything again from the saved game,
// which is how a downloaded cloud copy takes effect.
#pragma once

#include "core/framework/manager.h"

namespace doorstep {

class LeaderManager final : public Manager<LeaderManager> {
 protected:
  void Init() override;
};

}  // namespace doorstep
