/*
 * Carries landmark slots between the scene's save and JSON. WriteLandMarkInfo fills one record per
 * slot from CommonSceneData and serialises it; ApplyLandMarkInfo parses the records and stores
 * them back. An unknown scene id writes an empty array.
 */
#include "city/landmarks/land_mark_data.h"

#include "platform/base/log.h"
#include "save/scene/landmarks.h"
#include "tables/big_scene.h"

namespace doorstep {

void LandMarkData::FillSaveData(int scene_id, int slot) {
  SlotId = slot;
  LandMarkCfgId = CommonSceneData::GetLandMarkSlotBuildInfo(scene_id, slot);
  CoinCount = CommonSceneData::GetLandMarkCoin(scene_id, slot);
}

void LandMarkData::ApplyServerGameData(int scene_id) const {
  CommonSceneData::SetLandMarkSlotBuildInfo(scene_id, SlotId, LandMarkCfgId);
  CommonSceneData::SetLandMarkCoin(scene_id, SlotId, CoinCount);
}

Json LandMarkData::WriteData() const {
  return Json::Object(
      {{"SoltId", SlotId}, {"LandMarkCfgId", LandMarkCfgId}, {"CoinCount", CoinCount}});
}

bool LandMarkData::ParseGameData(const Json& json) {
  try {
    // Members are assigned one by one, so a throw at CoinCount leaves SlotId and LandMarkCfgId
    // already set.
    SlotId = json["SoltId"].AsInt();
    LandMarkCfgId = json["LandMarkCfgId"].AsInt();
    CoinCount = json["CoinCount"].AsInt();
    return true;
  } catch (const JsonError& error) {
    LogError("landmark data ParseGameData : {}\n statck trace :", error.what());
    return false;
  }
}

Json WriteLandMarkInfo(int scene_id) {
  Json records = Json::Array();
  const BigSceneRow district = BigSceneReps().GetByPK(scene_id);
  if (!district) return records;
  for (const int slot : district.LandMarkSlotIdList()) {
    LandMarkData record;
    record.FillSaveData(scene_id, slot);
    records.Add(record.WriteData());
  }
  return records;
}

void ApplyLandMarkInfo(int scene_id, const Json& records) {
  if (const BigSceneRow district = BigSceneReps().GetByPK(scene_id)) {
    for (const int slot : district.LandMarkSlotIdList()) {
      CommonSceneData::SetLandMarkSlotBuildInfo(scene_id, slot, 0);
      CommonSceneData::SetLandMarkCoin(scene_id, slot, 0);
    }
  }
  // This test comes after the clearing, so records that are not an array still leave the
  // district's slots emptied.
  if (!records.IsArray()) return;
  for (const Json& json : records.Items()) {
    LandMarkData record;
    // A record read in part is applied for what it holds, as it always was.
    record.ParseGameData(json);
    // SlotId starts at 0 and is read first, so a record that fails on its slot is dropped, while
    // one that fails at CoinCount is stored with 0 coins.
    if (record.SlotId > 0) record.ApplyServerGameData(scene_id);
  }
}

}  // namespace doorstep
