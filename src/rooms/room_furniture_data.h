#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace doorstep {

// One room, as the cloud copy carries it.
struct RoomFurnitureData {
  int room_id = 0;
  std::string furniture;
  int64_t build_end_time = 0;
  std::vector<int> pet_furniture_id_list;  // By slot; 0 for an empty one.

  void FillSaveData(int scene_id, int room);
  void ApplyServerGameData(int scene_id) const;
  Json WriteData() const;
  // Logs a missing or wrong member, or an unknown room, and returns false.
  bool ParseGameData(const Json& json);
  void Clone(const RoomFurnitureData& other) { *this = other; }
};

}  // namespace doorstep
