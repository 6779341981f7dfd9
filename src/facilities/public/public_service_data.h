// An amenity plot's state as the cloud copy carries it. The record does not name the amenity: the
// district's list of plots does, when it is applied.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "facilities/venues/venue_record.h"

namespace doorstep {

// Its end time is 0 never built, the end of its construction, or -1 built.
struct PublicServiceData : VenueRecord {
  static constexpr char DataSlotIdKey[] = "SlotId";

  void FillSaveData(int slot_id, int public_service_id, int scene_id);
  Json WriteData() const;
  void ParseGameData(const Json& json);
  void ApplyServerGameData(int scene_id, int public_service_id) const;
  void Clone(const PublicServiceData& other) { *this = other; }

  // A record for each plot whose amenity was ever started.
  static std::vector<PublicServiceData> FillScene(int scene_id);
  // Plots that have no record are reset to never built.
  static void ApplyScene(int scene_id, const std::vector<PublicServiceData>& records);
};

}  // namespace doorstep
