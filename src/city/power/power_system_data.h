#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "save/scene/power.h"

namespace doorstep {

// One power slot and its machine, as the cloud copy carries them.
struct PowerSystemData {
  int slot_id = 0;
  int machine_id = 0;
  std::string furniture_info = "null";
  int remain_life_count = CommonSceneData::kLifeNeverSet;

  void FillSaveData(int scene_id, int slot);
  void ApplyServerGameData(int scene_id) const;
  Json WriteData() const;
  // Logs a missing or wrong member and returns false.
  bool ParseGameData(const Json& json);
};

// All of a district's machines as a JSON array, as the cloud copy and the archive carry them.
// Setting the empty text resets them; setting one that is no JSON array throws JsonError and
// changes nothing.
std::string GetPowerSystemPropertyInfo(int scene_id);
void SetPowerSystemPropertyInfo(int scene_id, std::string_view property_info);

}  // namespace doorstep
