/*
 * Moves a slot's facility between the local save behind CommonSceneData, a FacilityData record and
 * JSON. FillSaveData and WriteData lead from the save to JSON, ParseGameData and
 * ApplyServerGameData lead back, and FillScene and ApplyScene do the save's side for a whole
 * district. The count lists carry no ids, only an order, so reading and writing both walk
 * BoughtPoints and HiredStaff; changing the order or the filter of either would give counts to the
 * wrong rows.
 */
#include "facilities/registry/facility_data.h"

#include <algorithm>
#include <set>

#include "config/districts.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/scene/facilities.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"

namespace doorstep {
namespace {

// An id of 0 or less is never looked up; it gives an empty row, which tests as false.
FacilityRow Row(int facility_id) {
  return facility_id > 0 ? FacilityReps().GetByPK(facility_id) : FacilityRow();
}

// The rows that have counts of their own.
std::vector<CommonQueueConsumeRow> BoughtPoints(const FacilityRow& facility) {
  // The result keeps the table's order, and the nth row owns the nth entry of ConsumeCountList.
  // With ConsumeList {5, 0, 7} and both rows to be unlocked, row 7 is second and its count is at
  // index 1, not 2.
  std::vector<CommonQueueConsumeRow> rows;
  for (const int id : facility.ConsumeList()) {
    const auto row = id > 0 ? CommonQueueConsumeReps().GetByPK(id) : CommonQueueConsumeRow();
    if (row && row.NeedUnlock() == 1) rows.push_back(row);
  }
  return rows;
}

std::vector<CommonQueueEmployeeRow> HiredStaff(const FacilityRow& facility) {
  std::vector<CommonQueueEmployeeRow> rows;
  for (const int id : facility.EmployeeList()) {
    const auto row = id > 0 ? CommonQueueEmployeeReps().GetByPK(id) : CommonQueueEmployeeRow();
    if (row && row.NeedUnlock() == 1) rows.push_back(row);
  }
  return rows;
}

std::vector<int> ParseCounts(const Json& json, std::string_view key) {
  const Json* text = json.Find(key);
  // A missing key and an empty text both mean no counts; "3|0|2" gives {3, 0, 2}.
  if (!text || text->AsString().empty()) return {};
  return SplitInts(text->AsString(), '|');
}

int CountAt(const std::vector<int>& counts, size_t index) {
  // A list shorter than the rows reads as 0 for the rest, so rows without a recorded count start
  // from nothing.
  return index < counts.size() ? counts[index] : 0;
}

}  // namespace

void FacilityData::FillSaveData(int slot_id, int facility_id, int scene_id) {
  SlotId = slot_id;
  FacilityCfgId = facility_id;
  FurnitureInfo = CommonSceneData::GetFacilityFurnitureInfo(facility_id);
  StageIdx = CommonSceneData::GetFacilityStageInfo(facility_id);
  // The loops below append, so filling a record a second time would otherwise double its lists.
  EmployeeCountList.clear();
  ConsumeCountList.clear();
  // A slot where something is only being built has no facility row, and its lists stay empty.
  if (const FacilityRow facility = Row(facility_id)) {
    for (const auto& row : BoughtPoints(facility)) {
      // The OriKey flag takes part in finding the count; ApplyServerGameData passes the same one
      // when it saves.
      ConsumeCountList.push_back(
          CommonSceneData::GetConsumeCount(scene_id, facility_id, row.Group(), row.OriKey() == 1));
    }
    for (const auto& row : HiredStaff(facility)) {
      EmployeeCountList.push_back(
          CommonSceneData::GetEmployeeCount(scene_id, facility_id, row.Group(), row.OriKey() == 1));
    }
  }
  // Fills EndTime and BuildingFacilityId through its last two arguments.
  CommonSceneData::GetSlotBuildInfo(scene_id, slot_id, EndTime, BuildingFacilityId);
}

Json FacilityData::WriteData() const {
  Json json = Json::Object({{DataSlotIdKey, SlotId}, {DataFacilityCfgIdKey, FacilityCfgId}});
  WriteVenue(json);
  json.Set(DataEmployeeCountKey, EmployeeCount);
  json.Set(DataConsumeCountKey, ConsumeCount);
  json.Set(DataEmployeeInterCountKey, Join(EmployeeCountList, "|"));
  json.Set(DataConsumeInterCountKey, Join(ConsumeCountList, "|"));
  json.Set(EndTimeKey, EndTime);
  json.Set(BuildingFacilityIdKey, BuildingFacilityId);
  return json;
}

void FacilityData::ParseGameData(const Json& json) {
  // A failure midway is only logged: the fields read before it keep their new values and the later
  // ones their old.
  try {
    SlotId = json[DataSlotIdKey].AsInt();
    FacilityCfgId = json[DataFacilityCfgIdKey].AsInt();
    ParseVenue(json);
    EmployeeCount = json[DataEmployeeCountKey].AsInt();
    // Read with a default, so a text without this key still parses; the same holds for the two
    // building fields below.
    ConsumeCount = json.Get<int>(DataConsumeCountKey, 0);
    BuildingFacilityId = json.Get<int>(BuildingFacilityIdKey, 0);
    EndTime = json.Get<int64_t>(EndTimeKey, 0);
    EmployeeCountList.clear();
    ConsumeCountList.clear();
    EmployeeCountList = ParseCounts(json, DataEmployeeInterCountKey);
    ConsumeCountList = ParseCounts(json, DataConsumeInterCountKey);
  } catch (const std::exception& error) {
    LogError("facility data ParseGameData : {}\n statck trace :", error.what());
  }
}

void FacilityData::ApplyServerGameData(int scene_id) const {
  try {
    if (FacilityCfgId <= 0) {
      // With no facility standing, only a construction with both an end time and a facility id is
      // written. A record with neither leaves the save as it is.
      if (EndTime > 0 && BuildingFacilityId > 0) {
        CommonSceneData::SetSlotBuildInfo(scene_id, SlotId, EndTime, BuildingFacilityId);
        CommonSceneData::RemoveFacilityData(scene_id, SlotId,
                                            CommonSceneData::GetFacilityId(scene_id, SlotId));
      }
      return;
    }
    // A standing facility and a construction exclude each other, so the slot's building info goes
    // before the facility is saved.
    CommonSceneData::ClearSlotBuildingInfo(scene_id, SlotId);
    CommonSceneData::SaveFacilityId(scene_id, SlotId, FacilityCfgId);
    CommonSceneData::SetFacilityFurnitureInfo(FacilityCfgId, FurnitureInfo);
    CommonSceneData::SaveFacilityStageInfo(FacilityCfgId, StageIdx);
    const FacilityRow facility = Row(FacilityCfgId);
    // The facility's id, furniture and stage are saved by now; without a table row only the counts
    // are left out.
    if (!facility) return;
    // Both single counts at 0 mark a record that carries its counts in the lists.
    if (EmployeeCount == 0 && ConsumeCount == 0) {
      // Counts only the rows that BoughtPoints lets through, so "2|5" gives 5 to the second of
      // them wherever it stands in ConsumeList.
      size_t taken = 0;
      for (const auto& row : BoughtPoints(facility)) {
        CommonSceneData::SaveConsumeCount(scene_id, FacilityCfgId, row.Group(),
                                          CountAt(ConsumeCountList, taken++), row.OriKey() == 1);
      }
      // The staff have a list of their own, so the index starts again.
      taken = 0;
      for (const auto& row : HiredStaff(facility)) {
        CommonSceneData::SaveEmployeeCount(scene_id, FacilityCfgId, row.Group(),
                                           CountAt(EmployeeCountList, taken++), row.OriKey() == 1);
      }
      return;
    }
    // An older copy: one count for the points without a group, and one for the first staff row.
    const FieldList<int> points = facility.ConsumeList();
    for (int i = 0; i < points.size(); ++i) {
      const auto row =
          points[i] > 0 ? CommonQueueConsumeReps().GetByPK(points[i]) : CommonQueueConsumeRow();
      if (!row || row.NeedUnlock() != 1) continue;
      // In this form the list index is the place in the full ConsumeList, skipped rows included: a
      // row at position 3 reads entry 3.
      const int count = row.OriKey() == 1 ? ConsumeCount : CountAt(ConsumeCountList, i);
      CommonSceneData::SaveConsumeCount(scene_id, FacilityCfgId, row.Group(), count,
                                        row.OriKey() == 1);
    }
    if (const auto staff = HiredStaff(facility); !staff.empty()) {
      CommonSceneData::SaveEmployeeCount(scene_id, FacilityCfgId, staff.front().Group(),
                                         EmployeeCount, staff.front().OriKey() == 1);
    }
  } catch (const std::exception& error) {
    LogError("FacilityData data ParseGameData : {}\n statck trace :", error.what());
  }
}

std::vector<FacilityData> FacilityData::FillScene(int scene_id) {
  std::vector<FacilityData> records;
  const BigSceneRow scene = FindDistrict(scene_id);
  if (!scene) return records;
  for (const int slot : scene.FacilitySlotIdList()) {
    const int facility_id = CommonSceneData::GetFacilityId(scene_id, slot);
    int64_t end_time = 0;
    int building = 0;
    CommonSceneData::GetSlotBuildInfo(scene_id, slot, end_time, building);
    // A slot is left out only if it has neither a facility nor a complete construction. Facility 0
    // with end time 500 and building 12 is kept; with building 0 it is dropped.
    if (facility_id <= 0 && (end_time <= 0 || building <= 0)) continue;
    records.emplace_back().FillSaveData(slot, facility_id, scene_id);
  }
  return records;
}

void FacilityData::ApplyScene(int scene_id, const std::vector<FacilityData>& records) {
  std::set<int> applied;
  for (const FacilityData& record : records) {
    record.ApplyServerGameData(scene_id);
    applied.insert(record.SlotId);
  }
  const BigSceneRow scene = FindDistrict(scene_id);
  // The records have been applied by now; without the district's row there is no slot list to
  // clear by.
  if (!scene) return;
  for (const int slot : scene.FacilitySlotIdList()) {
    // FillScene leaves empty slots out, so a slot that no record names is taken to be empty, and
    // whatever the save still holds there is removed.
    if (applied.contains(slot)) continue;
    CommonSceneData::ClearSlotBuildingInfo(scene_id, slot);
    CommonSceneData::RemoveFacilityData(scene_id, slot,
                                        CommonSceneData::GetFacilityId(scene_id, slot));
  }
}

}  // namespace doorstep
