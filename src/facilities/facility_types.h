// What each kind of shop (an EFacilityType) and of amenity (an EPublicServiceType) is called, and
// its icons. None of it depends on what has been built.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/sprite.h"

namespace doorstep {

std::string GetFacilityTypeName(int facility_type);
// The name of a shop of this kind while there is none.
std::string GetUnbuiltFacilityName(int facility_type);
Sprite GetFacilityTypeSmallIcon(int facility_type, bool title = false);
// The icon in a speech bubble.
std::string_view GetFacilityIconName(int facility_type);

std::string GetPublicServiceTypeName(int public_service_type);
Sprite GetPublicServiceTypeSmallIcon(int public_service_type, bool title = false);
std::string_view GetPublicServiceIconName(int public_service_type);

}  // namespace doorstep
