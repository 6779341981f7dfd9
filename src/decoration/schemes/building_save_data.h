#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "tables/enums.h"

namespace doorstep {

class Json;

// Which way a piece on the floor faces.
enum class ePlacedObjectDir { UpRight, UpLeft };

// One placed decoration: which piece, where, and how. It is saved as nine integers, and travels as
// a JSON object in cloud records, default layouts and plans.
struct BuildingSaveData {
  // Loading probes every index up to a layout's highest, so one from outside must be bounded.
  static constexpr int kMaxIdx = 100'000;

  // These three say where it is saved.
  int landlord_id = 0;  // the room, or a building mission
  int scheme_idx = 0;   // -1 for a plan that is only shown
  int idx = 0;          // from 1

  int cfg_id = 0;
  EPlacedGridType grid_type = EPlacedGridType::Floor;
  Vec2i ori_pos_index{0, 0};
  ePlacedObjectDir dir = ePlacedObjectDir::UpRight;
  int pose_idx = 0;  // a figure's pose; -1 is none
  Vec2i pose_offset{0, 0};

  void Save() const;
  // False when nothing is saved there, or it has been cleared.
  bool Load();
  void Clear() const;
  // Takes everything but the landlord id.
  void Clone(const BuildingSaveData& source);

  Json WriteData() const;
  // Logs a missing or wrong member and returns false.
  bool ParseGameData(const Json& json);

  bool operator==(const BuildingSaveData&) const = default;

 private:
  std::string BaseKey() const;
};

using DecorationLayout = std::vector<BuildingSaveData>;

std::string WriteLayout(const DecorationLayout& layout);
// Nothing unless the text is a JSON array of whole, sound records.
std::optional<DecorationLayout> ParseLayout(std::string_view text, int landlord_id, int scheme_idx);
// The text of a BuildingSystemScheme row's plan file, or "".
std::string ReadPlan(std::string_view file_name);

}  // namespace doorstep
