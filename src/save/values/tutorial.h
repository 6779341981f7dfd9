// How far each tutorial chain has come, and what has been shown or done once.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep::GameDataManager {

// The first step of the main tutorial's next chain; 0 or less when none is pending.
inline constexpr SavedInt BaseGuideInfo{"GuideInfo", 1001};

// The other chains; 0 until they start.
inline constexpr SavedInt SatisfyGuideInfo{"SatisfyGuideInfo"};
inline constexpr SavedInt WaterAndElectricGuideInfo{"WaterAndElectricGuideInfo"};
inline constexpr SavedInt LeaderUnlockGuideInfo{"LeaderUnlockGuideInfo"};
inline constexpr SavedInt ZoneUnLockGuideInfo{"LockZoneGuideInfo"};
inline constexpr SavedInt BuildingSystemCartoonInfo{"BuildingSystemCartoonInfo"};
inline constexpr SavedInt PlaceRenterGuideInfo{"PlaceRenterGuideInfo"};
inline constexpr SavedInt Sleepless_CityPowerGuide{"Sleepless_CityPowerGuide"};  // district 2
inline constexpr SavedInt Sunset_CityGuide{"Sunset_CityGuide"};                  // district 3
inline constexpr SavedInt WeatherDeliveryGuideInfo{"WeatherDeliveryGuideInfo"};  // district 4
inline constexpr SavedInt BUildingMissionGuideInfo{"BUildingMissionGuideInfo"};
// How far the landlord's-house chains have come across the decoration editor, from 1 to 5.
inline constexpr SavedInt BuildingHomeGuideInfo{"BuildingHomeGuideInfo"};
// 1 when the career-star chain is due, 0 once it has started.
inline constexpr SavedInt CanGuildRenterStar{"CanGuildRenterStar", 1001};

// 0 until it has happened.
inline constexpr SavedInt WatchCartoon{"WatchCartoon"};
inline constexpr SavedInt SettingUIClick{"SettingUIClick"};
inline constexpr SavedInt SaveAndLoadButtonClick{"SaveAndLoadButtonClick"};
inline constexpr SavedInt RemindBrushBlcok{"RemindBrushBlcok"};
inline constexpr SavedInt CompensationCollection{"CompensationCollection"};
inline constexpr SavedInt CompensationLeader{"CompensationLeader"};
inline constexpr SavedInt IsResetAllFacilitySlotId{"IsResetAllFacilitySlotId2"};
inline constexpr SavedInt ShowHYKBRingBackMusicUI{"ShowHYKBRingBackMusicUI"};
inline constexpr SavedInt PrivacyStatementAndUserAgree{"PrivacyStatementAndUserAgree"};
// Month * 100 + day of the last daily start-up check.
inline constexpr SavedInt FirstEnterGame{"FirstEnterGame"};

}  // namespace doorstep::GameDataManager
