// What every venue plot's record carries in the cloud copy: the plot, its venue's pieces and
// stage, and the end of a construction. Each kind names the plot's key and adds its own fields in
// the order that its stored copies have; the kind also lists a district's records and applies
// them, since it alone knows which plots it has.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/json.h"

namespace doorstep {

struct VenueRecord {
  static constexpr char DataFurnitureInfoKey[] = "Furniture";
  static constexpr char DataStageIdxKey[] = "Stage";
  static constexpr char EndTimeKey[] = "EndTime";

  int SlotId = 0;
  // The saved list of pieces, "null" for the first of each.
  std::string FurnitureInfo = "null";
  int StageIdx = 0;
  int64_t EndTime = 0;

 protected:
  // Adds the pieces and the stage to a record that is being written.
  void WriteVenue(Json& json) const;
  // Reads them; throws on what cannot be read, so that the caller keeps what came before.
  void ParseVenue(const Json& json);
};

}  // namespace doorstep
