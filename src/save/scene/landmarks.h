// What each landmark slot saves, by district and slot.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep::CommonSceneData {

// The landmark that stands there; 0 is none.
inline constexpr SavedFor<int, int, int> GetLandMarkSlotBuildInfo{"LandMarkBuild_{0}_{1}"};
inline constexpr Setter SetLandMarkSlotBuildInfo{GetLandMarkSlotBuildInfo};

// The coins waiting to be collected.
inline constexpr SavedFor<int, int, int> GetLandMarkCoin{"LandMarkCoin_{0}_{1}"};
inline constexpr Setter SetLandMarkCoin{GetLandMarkCoin};

}  // namespace doorstep::CommonSceneData
