/*
 * Writes and reads the pieces and the stage under the same keys, leaving plot and end time to the
 * kind.
 */
#include "facilities/venues/venue_record.h"

namespace doorstep {

void VenueRecord::WriteVenue(Json& json) const {
  json.Set(DataFurnitureInfoKey, FurnitureInfo);
  json.Set(DataStageIdxKey, StageIdx);
}

void VenueRecord::ParseVenue(const Json& json) {
  FurnitureInfo = json[DataFurnitureInfoKey].AsString();
  StageIdx = json[DataStageIdxKey].AsInt();
}

}  // namespace doorstep
