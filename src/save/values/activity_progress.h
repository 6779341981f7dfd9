// The activities' progress that the cloud copy carries before their features are built. Each
// feature adopts its values from here; the texts' formats are the features' own.
#pragma once

#include "platform/storage/saved.h"

namespace doorstep::GameDataManager {

// The seven-day sign-in, the dice track's position and the puzzle.
inline constexpr SavedInt SignFlag{"SignFlag"};
inline constexpr SavedInt UsedRepairCount{"UsedRepairCount"};
inline constexpr SavedInt RichManCurrentStep{"RichManCurrentStepKey", 1};
inline constexpr SavedInt CanShowPuzzleGuide{"CanShowPuzzleGuideKey"};
inline constexpr SavedInt PuzzleBonusRewardFlag{"PuzzleBonusRewardKey"};
inline constexpr SavedString FundGetRewardListNormalFlag{"FundGetRewardListNormalFlag"};
inline constexpr SavedString FundGetRewardListHighFlag{"FundGetRewardListHighFlag"};

// The winter activity.
inline constexpr SavedInt ChristmasCoinNum{"ActivityChristmas_ChristmasCoinNum"};
inline constexpr SavedInt ActivityChristmasUsedRepairCount{"ActivityChristmas_UsedRepairCount"};
inline constexpr SavedInt ActivityChristmasSignFlag{"ActivityChristmas_SignFlag"};
inline constexpr SavedString ActivityChristmasShopItemFlag{"ActivityChristmasShopItemFlag"};
inline constexpr SavedString ActivityChristmasFacilityFurnitureIdFlag{
    "ActivityChristmasFacilityIdFlag"};
inline constexpr SavedString ActivityChristmasGetRewardMissionKeyFlag{
    "ActivityChristmasGetRewardMissionKeyFlag"};

inline constexpr SavedString NewsGetRewardIdsFlag{"NewsGetRewardIdsFlag"};
// The news opened and the day the entrance was last offered stay on the device.
inline constexpr SavedString NewsHaveReadIdsFlag{"NewsHaveReadIdsFlag"};
inline constexpr SavedInt NewsShowEntranceUITime{"NewsShowEntranceUITimeKey"};

// The activity missions: the in-progress list is a JSON array of mission ids.
inline constexpr SavedString ActivityInProgressMissionData{"ActivityInProgressMissionKey"};
inline constexpr SavedString ActivityFinishedMissionData{"ActivityFinishedMissionKey"};
inline constexpr SavedString ActivityWaitFinishedMissionData{"ActivityWaitFinishedMissionKey"};
inline constexpr SavedFor<int, int> GetMissionProgress{"ActivityMission{0}"};
inline constexpr Setter SetMissionProgress{GetMissionProgress};

// The hidden things found in the districts, by kind: the three ducks and balloons.
inline constexpr SavedFor<int, int> GetSceneObjFindFlag{"activity_scene_obj{0}"};
inline constexpr Setter SetSceneObjFindFlag{GetSceneObjFindFlag};

// The decoration missions handed out: ids joined by "|", the tutorial chain's place, the group
// rotation's and the day stamp of the last hand-out.
inline constexpr SavedString AllRefreshedDailyMissionIds{"BMAllRefreshedDailyMissionIds"};
inline constexpr SavedString AllInProgressMissionIds{"BMAllInProgressMissionIds"};
inline constexpr SavedInt TeachMissionId{"BMTeachMissionId"};
inline constexpr SavedInt TotalRefreshCount{"BMTotalRefreshCount"};
inline constexpr SavedInt LastRefreshTaskDays{"BMRefreshTaskDays"};

// Each decoration mission in progress, by id: its state, its party's start (a binary date-time,
// kept only while the party is on) and the key of the activity that handed it out.
inline constexpr SavedFor<int, int> BuildingMissionState{"BuildingMission_State{0}"};
inline constexpr SavedFor<std::string, int> BuildingMissionBeginPartyTime{
    "BuildingMission_BeginPartyTime{0}", "0"};
inline constexpr SavedFor<std::string, int> BuildingMissionCloudActivityKey{
    "BuildingMission_CloudActivityKey{0}"};

}  // namespace doorstep::GameDataManager
