/*
 * Stores a placed piece in two forms: as separate integers in the preferences, and as a JSON
 * object inside a layout's text. Save and Load share one list of fields, so their keys and types
 * cannot drift apart. The room and scheme are part of the preference key but are not written to
 * JSON, so ParseLayout fills them in from its arguments.
 */
#include "decoration/schemes/building_save_data.h"

#include "platform/base/assets.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/saved.h"

namespace doorstep {
namespace {

// Shows `visit` each saved field with the end of its key and its default.
template <typename Record, typename Visit>
void ForEachSavedField(Record& record, Visit visit) {
  // The suffixes are part of the saved keys. Renaming one would make Load miss the stored value
  // and fall back to the default.
  visit("CfgId", record.cfg_id, 0);
  visit("GridType", record.grid_type, EPlacedGridType::Floor);
  visit("OriPosIndexX", record.ori_pos_index.x, 0);
  visit("OriPosIndexY", record.ori_pos_index.y, 0);
  visit("Dir", record.dir, ePlacedObjectDir::UpRight);
  // A record saved without a pose loads as -1, no pose, although a new record starts at 0.
  visit("PoseIdx", record.pose_idx, -1);
  visit("PoseOffsetX", record.pose_offset.x, 0);
  visit("PoseOffsetY", record.pose_offset.y, 0);
}

}  // namespace

std::string BuildingSaveData::BaseKey() const {
  // Piece 12 of room 3 is saved under LandlordId3Idx12, and in scheme 2 under
  // LandlordId3Idx12SchemeIdx2. Scheme 0 and -1 share the short form, so a record of a plan that
  // is only shown must not be saved: it would land on the first slot.
  const std::string key = Concat("LandlordId", landlord_id, "Idx", idx);
  return scheme_idx > 0 ? Concat(key, "SchemeIdx", scheme_idx) : key;
}

void BuildingSaveData::Save() const {
  const std::string key = BaseKey();
  Prefs::SetInt(key, idx);
  ForEachSavedField(*this, [&]<typename T>(const char* suffix, T field, T) {
    Saved<T>(key + suffix).Set(field);
  });
}

bool BuildingSaveData::Load() {
  const std::string key = BaseKey();
  // The stored index doubles as the mark that a record exists. It replaces the index asked for,
  // even when the result is false.
  idx = Prefs::GetInt(key);
  if (idx <= 0) return false;
  ForEachSavedField(*this, [&]<typename T>(const char* suffix, T& field, T fallback) {
    field = Saved<T>(key + suffix, fallback)();
  });
  return true;
}

// Only the mark is reset. The other fields stay behind, unread, until the next Save at this index
// overwrites them.
void BuildingSaveData::Clear() const { Prefs::SetInt(BaseKey(), 0); }

void BuildingSaveData::Clone(const BuildingSaveData& source) {
  // The scheme and the index do come from the source, so the copy keeps its place within the other
  // room.
  const int own_landlord_id = landlord_id;
  *this = source;
  landlord_id = own_landlord_id;
}

Json BuildingSaveData::WriteData() const {
  return Json::Object({{"idx", idx},
                       {"CfgId", cfg_id},
                       {"GridType", grid_type},
                       {"PosX", ori_pos_index.x},
                       {"PosY", ori_pos_index.y},
                       {"Dir", dir},
                       {"PoseIdx", pose_idx},
                       {"PoseOffsetX", pose_offset.x},
                       {"PoseOffsetY", pose_offset.y}});
}

bool BuildingSaveData::ParseGameData(const Json& json) {
  try {
    idx = json["idx"].AsInt();
    cfg_id = json["CfgId"].AsInt();
    grid_type = static_cast<EPlacedGridType>(json["GridType"].AsInt());
    dir = static_cast<ePlacedObjectDir>(json["Dir"].AsInt());
    ori_pos_index = {json["PosX"].AsInt(), json["PosY"].AsInt()};
    // The pose members may be absent, while the six above are required and throw when missing. On
    // failure some fields have already changed, so the record should be dropped.
    pose_idx = json.Get("PoseIdx", -1);
    pose_offset = {json.Get("PoseOffsetX", 0), json.Get("PoseOffsetY", 0)};
    return true;
  } catch (const JsonError& error) {
    LogError("[PlacedBuildingData] ParseGameData : {}", error.what());
    return false;
  }
}

std::string WriteLayout(const DecorationLayout& layout) {
  Json array = Json::Array();
  for (const BuildingSaveData& record : layout) array.Add(record.WriteData());
  return array.Dump();
}

std::optional<DecorationLayout> ParseLayout(std::string_view text, int landlord_id,
                                            int scheme_idx) {
  const std::optional<Json> array = Json::TryParse(text);
  if (!array || !array->IsArray()) return std::nullopt;
  DecorationLayout layout;
  for (const Json& item : array->Items()) {
    BuildingSaveData record{.landlord_id = landlord_id, .scheme_idx = scheme_idx};
    // One bad record rejects the whole text, so a caller never gets part of a layout.
    if (!record.ParseGameData(item)) return std::nullopt;
    if (record.idx < 1 || record.idx > BuildingSaveData::kMaxIdx) return std::nullopt;
    layout.push_back(record);
  }
  return layout;
}

std::string ReadPlan(std::string_view file_name) {
  return Assets::Read(Concat("BuildingSystem/Plans/", file_name, ".json")).value_or("");
}

}  // namespace doorstep
