#pragma once

#include "platform/base/json.h"
#include "rooms/tenants/renter_spawn_data.h"

namespace doorstep {

// A tenant as the cloud archive carries one: the saved record, less its work exit.
struct RenterData {
  void FillSaveData(const RenterSpawnData& source) { record = source; }
  Json WriteData() const;
  // Logs what cannot be read, and keeps what was read before it.
  void ParseGameData(const Json& json);
  void ApplyServerGameData(int scene_id) const;

  RenterSpawnData record;
};

}  // namespace doorstep
