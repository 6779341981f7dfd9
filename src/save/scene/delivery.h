// What the delivery centres save. The texts' formats are theirs.
#pragma once

#include <string>

#include "platform/storage/saved.h"

namespace doorstep::CommonSceneData {

// By zone.
inline constexpr SavedFor<std::string, int> GetDeliveryCenterStock{"DCAllStock{0}"};
// Each setter here is built from its getter, so the key pattern is written only once: zone 3 is
// read and saved under DCAllStock3.
inline constexpr Setter SetDeliveryCenterStock{GetDeliveryCenterStock};
inline constexpr SavedFor<std::string, int> GetDeliveryCenterStaffInfo{"DCStaff{0}"};
inline constexpr Setter SetDeliveryCenterStaffInfo{GetDeliveryCenterStaffInfo};
inline constexpr SavedFor<std::string, int> GetDeliveryCenterTmpStaffTimeInfo{"DCTmpStaff{0}"};
// The temporary staff's times have a key of their own, so saving them leaves the DCStaff text
// alone.
inline constexpr Setter SetDeliveryCenterTmpStaffTimeInfo{GetDeliveryCenterTmpStaffTimeInfo};
inline constexpr SavedFor<std::string, int> GetDeliveryCenterAllOrderList{"DCAllOrderInfo{0}"};
inline constexpr Setter SetDeliveryCenterAllOrderList{GetDeliveryCenterAllOrderList};

// By district.
inline constexpr SavedFor<std::string, int> GetDeliveryEventInfo{"DeliveryEvent_{0}"};
// The number here is a district, not a zone: district 2 uses DeliveryEvent_2.
inline constexpr Setter SetDeliveryEventInfo{GetDeliveryEventInfo};

}  // namespace doorstep::CommonSceneData
