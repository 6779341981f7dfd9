// The offer to finish a build at once, as a build's badge opens it: the panel asks the badge what
// is left, and calls `finish` once the player has paid for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/ref.h"
#include "rooms/building/room_building_cd_show.h"

namespace doorstep {

class FastBuildingUI;

struct FastBuildOffer {
  int building_id = 0;
  BuildingCdShowType type = BuildingCdShowType::Room;
  std::function<int64_t()> seconds_left;
  std::function<std::string()> time_left_text;
  Action finish;
};

Ref<FastBuildingUI> OpenFastBuild(FastBuildOffer offer);
// Closes the panel that OpenFastBuild gave, if it is still open.
void CloseFastBuild(const Ref<FastBuildingUI>& panel);

}  // namespace doorstep
