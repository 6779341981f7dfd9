#pragma once

#include <string>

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

}  // namespace doorstep
