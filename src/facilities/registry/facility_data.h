// A shop plot's state as the cloud copy carries it, in the district's section: filled from the
// saved game before an upload, and written back into it when a downloaded copy is applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "facilities/venues/venue_record.h"

namespace doorstep {

struct FacilityData : VenueRecord {
  static constexpr char DataSlotIdKey[] = "TroubleId";
  static constexpr char DataFacilityCfgIdKey[] = "CfgId";
  static constexpr char DataEmployeeCountKey[] = "Employee";
  static constexpr char DataConsumeCountKey[] = "Consume";
  static constexpr char DataEmployeeInterCountKey[] = "EmployeeInter";
  static constexpr char DataConsumeInterCountKey[] = "ConsumeInter";
  static constexpr char BuildingFacilityIdKey[] = "BuildingId";

  // 0 when the plot only has a construction.
  int FacilityCfgId = 0;
  // The single counts of older copies; those filled from the saved game hold 0.
  int EmployeeCount = 0;
  int ConsumeCount = 0;
  // One for each staff row that is hired, and each point row that is bought, in the rows' order.
  std::vector<int> EmployeeCountList;
  std::vector<int> ConsumeCountList;
  int BuildingFacilityId = 0;

  void FillSaveData(int slot_id, int facility_id, int scene_id);
  Json WriteData() const;
  // What cannot be read is logged, and what was read before it is kept.
  void ParseGameData(const Json& json);
  void ApplyServerGameData(int scene_id) const;
  void Clone(const FacilityData& other) { *this = other; }

  // A record for each plot of the district that is in use, in the district's order of plots.
  static std::vector<FacilityData> FillScene(int scene_id);
  // Plots that have no record are emptied.
  static void ApplyScene(int scene_id, const std::vector<FacilityData>& records);
};

}  // namespace doorstep
