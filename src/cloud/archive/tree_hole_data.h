// A finished talk with a tenant in trouble, as the archive carries it in its district's section.
#pragma once

#include <cstdint>

#include "platform/base/json.h"
#include "rooms/troubles/tree_hole_manager.h"

namespace doorstep {

struct TreeHoleData {
  int TroubleId = 0;
  int TroubleState = 0;
  int64_t ShowResultTime = 0;  // binary date-time
  int EndResultIdx = 0;
  int RenterExpState = 0;

  void FillSaveData(const TreeHoleManager::EndTroubleInfo& info);
  Json WriteData() const;
  // A fault is logged, and the fields read before it keep their values.
  void ParseGameData(const Json& json);
  // Stores it as a finished talk.
  void ApplyServerGameData() const;
  void Clone(const TreeHoleData& source) { *this = source; }

  // The district's finished talks, from the saved game, each one moved on first when its result
  // is due.
  static std::vector<TreeHoleData> FillScene(int scene_id);
  // Forgets every finished talk of the district, then stores each record of the copy.
  static void ApplyScene(int scene_id, const std::vector<Json>& records);
};

}  // namespace doorstep
