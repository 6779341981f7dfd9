// One landmark slot, as the cloud copy carries it: a scene's section holds one a slot of its
// LandMarkSlotIdList, in that order, under "LandMarkInfo".
#pragma once

#include <vector>

#include "platform/base/json.h"

namespace doorstep {

struct LandMarkData {
  int SlotId = 0;
  int LandMarkCfgId = 0;
  int CoinCount = 0;

  void FillSaveData(int scene_id, int slot);
  void ApplyServerGameData(int scene_id) const;
  // The members in this order; "SoltId" is spelt as the stored copies have it.
  Json WriteData() const;
  // Logs a missing or wrong member and keeps what was read before it.
  bool ParseGameData(const Json& json);
};

// The scene's section: every slot of its district, in order.
Json WriteLandMarkInfo(int scene_id);
// Empties every slot of the district first, so that a slot the copy does not list is left empty.
void ApplyLandMarkInfo(int scene_id, const Json& records);

}  // namespace doorstep
