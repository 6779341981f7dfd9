/*
 * Moves the state of amenity plots between the local save and the records of the cloud copy.
 * FillScene walks the district's flat list of plot and amenity pairs and makes records from the
 * save, while ApplyScene writes records back and resets the plots that got none. Construction end
 * times are saved by district and plot, furniture and stage by amenity, so both directions need
 * the district's pairs to join them.
 */
#include "facilities/public/public_service_data.h"

#include <map>

#include "config/districts.h"
#include "platform/base/log.h"
#include "save/scene/facilities.h"

namespace doorstep {
namespace {

// Plot to amenity, the first pair of a plot winning.
std::map<int, int> SlotsOf(int scene_id) {
  std::map<int, int> slots;
  const BigSceneRow scene = FindDistrict(scene_id);
  if (!scene) return slots;
  const FieldList<int> pairs = scene.PublicServiceSlotInfoList();
  // The list is flat, plot then amenity, and a last number without a partner is ignored: 3, 11, 4,
  // 12, 9 gives 3 to 11 and 4 to 12.
  for (int i = 0; i + 1 < pairs.size(); i += 2) slots.try_emplace(pairs[i], pairs[i + 1]);
  return slots;
}

int64_t EndTimeOf(int scene_id, int slot_id) {
  // Starts at 0, the value for never built, which stands if the lookup writes nothing.
  int64_t end_time = 0;
  CommonSceneData::GetSlotBuildInfo(scene_id, slot_id, end_time);
  return end_time;
}

}  // namespace

void PublicServiceData::FillSaveData(int slot_id, int public_service_id, int scene_id) {
  SlotId = slot_id;
  FurnitureInfo = CommonSceneData::GetPublicServiceFurnitureInfo(public_service_id);
  StageIdx = CommonSceneData::GetPublicServiceStageInfo(public_service_id);
  EndTime = EndTimeOf(scene_id, slot_id);
}

Json PublicServiceData::WriteData() const {
  Json json = Json::Object({{DataSlotIdKey, SlotId}});
  WriteVenue(json);
  json.Set(EndTimeKey, EndTime);
  return json;
}

void PublicServiceData::ParseGameData(const Json& json) {
  try {
    SlotId = json[DataSlotIdKey].AsInt();
    ParseVenue(json);
    // A record without an end time reads as 0, never built.
    EndTime = json.Get<int64_t>(EndTimeKey, 0);
  } catch (const std::exception& error) {
    // A failed parse is logged and not passed on, so the caller goes on with a record that holds
    // whatever was read before the failure.
    LogError("publicservice data ParseGameData : {}\n statck trace :", error.what());
  }
}

void PublicServiceData::ApplyServerGameData(int scene_id, int public_service_id) const {
  CommonSceneData::SetSlotBuildInfo(scene_id, SlotId, EndTime);
  CommonSceneData::SetPublicServiceFurnitureInfo(public_service_id, FurnitureInfo);
  CommonSceneData::SavePublicServiceStageInfo(public_service_id, StageIdx);
}

std::vector<PublicServiceData> PublicServiceData::FillScene(int scene_id) {
  std::vector<PublicServiceData> records;
  const BigSceneRow scene = FindDistrict(scene_id);
  if (!scene) return records;
  const FieldList<int> pairs = scene.PublicServiceSlotInfoList();
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    // Zero means never started. Plots under construction (above 0) and built ones (-1) both get a
    // record.
    if (EndTimeOf(scene_id, pairs[i]) == 0) continue;
    records.emplace_back().FillSaveData(pairs[i], pairs[i + 1], scene_id);
  }
  return records;
}

void PublicServiceData::ApplyScene(int scene_id, const std::vector<PublicServiceData>& records) {
  std::map<int, int> slots = SlotsOf(scene_id);
  for (const PublicServiceData& record : records) {
    const auto slot = slots.find(record.SlotId);
    if (slot == slots.end()) continue;
    record.ApplyServerGameData(scene_id, slot->second);
    // Erasing serves two ends: a second record for the same plot is ignored, and what remains in
    // the map are the plots to reset. With plots 3 and 4 and records for 3 and 9, plot 3 is
    // applied, 9 is skipped and 4 is reset.
    slots.erase(slot);
  }
  for (const auto& [slot, public_service_id] : slots) {
    CommonSceneData::SetSlotBuildInfo(scene_id, slot, 0);
    // "null" makes InitPublicServiceBuild take the starting furniture of the row; an empty list
    // would not.
    CommonSceneData::SetPublicServiceFurnitureInfo(public_service_id, "null");
    CommonSceneData::SavePublicServiceStageInfo(public_service_id, 0);
  }
}

}  // namespace doorstep
