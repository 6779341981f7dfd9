// The names of the whole-game archive's members, spelt as the first builds wrote them.
#pragma once

namespace doorstep::ArchiveKeys {

inline constexpr char DataLastUploadTimeKey[] = "LastUploadTime";
inline constexpr char DataAdsSkipTicketsKey[] = "AdsSkipTickets";
inline constexpr char DataDiamondKey[] = "Diamond";
inline constexpr char DataMaxSceneIDKey[] = "MaxSceneID";
inline constexpr char BuildingSystemCartoonInfoKey[] = "BuildingSystemCartoonInfo";
inline constexpr char AppVersionKey[] = "AppVersion";
inline constexpr char SerialIdKey[] = "SerialId";
inline constexpr char DataVideoForGetDiamondTimeKey[] = "VideoForGetDiamondTime";
inline constexpr char DataVideoGetDiamondCountKey[] = "VideoGetDiamondCount";
inline constexpr char DataTeamRewardTimeKey[] = "TeamRewardTime";
inline constexpr char DataDailyAdsCountKey[] = "DailyAdsCount";
inline constexpr char DataDailyAdsCountGetKey[] = "DailyAdsCountGet";
inline constexpr char DataBaseGuideInfoKey[] = "BaseGuideInfo";
inline constexpr char DataSatisfyGuideInfoKey[] = "SatisfyGuideInfo";
inline constexpr char DataWaterAndElectricGuideInfoKey[] = "WaterAndElectricGuideInfo";
inline constexpr char DataZoneUnLockGuideInfoKey[] = "ZoneUnLockGuideInfo";
inline constexpr char DataRedemptionCodeKey[] = "Redemption";
inline constexpr char PurchaseMoneyTime1Key[] = "PurchaseMoneyTime1";
inline constexpr char PurchaseMoneyTime2Key[] = "PurchaseMoneyTime2";
inline constexpr char PurchaseMoneyTime3Key[] = "PurchaseMoneyTime3";
inline constexpr char PurchaseRemoveAdsExpireClockKey[] = "PurchaseRemoveAdsExpireClock";
inline constexpr char PurchaseOfflineTimeExpireClockKey[] = "PurchaseOfflineTimeExpireClock";
inline constexpr char PurchaseDailyRewardExpireClockKey[] = "PurchaseDailyRewardExpireClock";
inline constexpr char PurchaseDailyRewardReceiveTimeClockKey[] =
    "PurchaseDailyRewardReceiveTimeClock";
inline constexpr char FlowerPackgeLastPurchaseTimeClockKey[] = "FlowerPackgeLastPurchaseTime";
inline constexpr char AlotofMoneyPackgeLastPurchaseTimeClockKey[] =
    "AlotofMoneyPackgeLastPurchaseTime";
inline constexpr char MoreMoneyPackgeLastPurchaseTimeKey[] = "MoreMoneyPackgeLastPurchaseTime";
inline constexpr char LeaderPackgePurchaseTimeClockKey[] = "LeaderPackgePurchaseTime";
inline constexpr char FundIsBuyKey[] = "FundIsBuy";
inline constexpr char LastLoginTimeClockKey[] = "LastLoginTimeClock";
inline constexpr char TodayTotalPlayTimeKey[] = "TodayTotalPlayTime";
inline constexpr char TodayTotalSkipAdsKey[] = "TodayTotalSkipAds";
inline constexpr char TodayGetDiamondTimesFromRemoveAdsKey[] = "TodayGetDiamondTimesFromRemoveAds";
inline constexpr char RichManAdsCountKey[] = "RichManAdsCount";
inline constexpr char DailyRollCountKey[] = "DailyRollCount";
inline constexpr char RichManCurrentStepKey[] = "RichManCurrentStep";
inline constexpr char CanShowPuzzleGuideKey[] = "CanShowPuzzleGuide";
inline constexpr char PuzzleBonusRewardFlagKey[] = "PuzzleBonusRewardFlagStep";
inline constexpr char ActivityInProgressMissionDataKey[] = "AProgressMission";
inline constexpr char ActivityFinishedMissionDataKey[] = "AFinishMission";
inline constexpr char ActivityWaitFinishedMissionDataKey[] = "AWaitFMission";
inline constexpr char ActivitySevenSignFlagKey[] = "ASevenSignFlag";
inline constexpr char ActivitySevenUsedRepairCountKey[] = "ASevenUsedRepair";
inline constexpr char ActivityAttentionCountKey[] = "AAttentionCount";
inline constexpr char ActivityAttentionGetRewardKey[] = "AAttentionGetReward";
inline constexpr char ActivityChristmasUsedRepairCountKey[] = "ActivityChristmasUsedRepairCount";
inline constexpr char ActivityChristmasSignFlagKey[] = "ActivityChristmasSignFlag";
inline constexpr char ActivityChristmasShopItemFlagKey[] = "ActivityChristmasShopItemFlag";
inline constexpr char ChristmasCoinNumKey[] = "ChristmasCoinNum";
inline constexpr char ActivityChristmasFacilityFurnitureIdFlagKey[] =
    "ActivityChristmasFacilityFurnitureIdFlag";
inline constexpr char ActivityChristmasGetRewardMissionKeyFlagKey[] =
    "ActivityChristmasGetRewardMissionKeyFlag";
inline constexpr char NewsGetRewardIdsFlagKey[] = "NewsGetRewardIdsFlag";
inline constexpr char CompensationCollectionKey[] = "CompensationCollection";
inline constexpr char TotalRenterExpKey[] = "TotalRenterExp";
inline constexpr char LandMarkIdListKey[] = "LandMarkIdList";
inline constexpr char RichmanDailyHandselDianomdKey[] = "RichmanDailyHandselDianomd";
inline constexpr char IsResetAllFacilitySlotIdKey[] = "IsResetAllFacilitySlotId2";
inline constexpr char LeaderUnlockGuideInfoKey[] = "LeaderUnlockGuideInfo";
inline constexpr char PlaceRenterGuideInforKey[] = "PlaceRenterGuideInfo";
inline constexpr char LeaderCoinNumKey[] = "LeaderCoinNum";
inline constexpr char LeaderInfosFlagKey[] = "LeaderInfosFlag";
inline constexpr char VideoForGetLeaderTimeKey[] = "VideoForGetLeaderTimeKey";
inline constexpr char VideoGetLeaderTodayCountKey[] = "VideoGetLeaderTodayCountKey";
inline constexpr char TotalLeaderDBKey[] = "TotalLeaderDBKey";
inline constexpr char CompensationLeaderKey[] = "CompensationLeaderKey";
inline constexpr char FundGetRewardListNormalFlagKey[] = "FundGetRewardListNormalFlagKey";
inline constexpr char FundGetRewardListHighFlagKey[] = "FundGetRewardListHighFlagKey";
inline constexpr char UpActivityAllNumsFlagKey[] = "UpActivityAllNumsFlagKey";
inline constexpr char TotalConsumptionInDollarKey[] = "TotalConsumptionInDollarKey";
inline constexpr char GetSVIPStandardFlagKey[] = "GetSVIPStandardFlagKey";
inline constexpr char GetSVIPInformationFlagKey[] = "GetSVIPInformationFlag";
inline constexpr char GetSVIPStandardTimestamp[] = "GetSVIPStandardTimestamp";
inline constexpr char ShowSVIPPopupFlag[] = "ShowSVIPPopupFlag";
inline constexpr char Mails[] = "Mails";
inline constexpr char SuccessiveOfferFlagKey[] = "SuccessiveOfferFlagKey";
inline constexpr char DicePurchaseFlagKey[] = "DicePurchaseFlagKey";
inline constexpr char NowPosIndexKey[] = "NowPosIndexKey";
inline constexpr char AlreadyAddNumTodayKey[] = "AlreadyAddNumTodayKey";
inline constexpr char HalloweenCoinKey[] = "HalloweenCoinKey";
inline constexpr char FestivalCoinsGot[] = "FestivalCoinsGot";
inline constexpr char DiceNumKey[] = "DiceNumKey";
inline constexpr char LastResetDiceTimeKey[] = "LastResetDiceTimeKey";
inline constexpr char CurChessKey[] = "CurChessKey";
inline constexpr char MapID[] = "MapID";
inline constexpr char CurrentRechargeDataKey[] = "CurrentRechargeDataKey";
inline constexpr char BF2023PurchaseDollarKey[] = "BF2023PurchaseDollarKey";
inline constexpr char BF2023RewardGetLevelKey[] = "BF2023RewardGetLevelKey";
inline constexpr char FesitivalPurchasedFlagKey[] = "FesitivalPurchasedFlagKey";
inline constexpr char CurSignKey[] = "CurSignKey";
inline constexpr char FestivalExchangeShopItemFlag[] = "FestivalExchangeShopItemFlag";
inline constexpr char ShopItemBuyCountFlag[] = "ShopItemBuyCountFlag";
inline constexpr char WeatherDeliveryGuideInfoKey[] = "WeatherDeliveryGuideInfoKey";
inline constexpr char AllRefreshedMissionIdsKey[] = "AllRefreshedMissionIdsKey";
inline constexpr char AllInProgressMissionIdsKey[] = "AllInProgressMissionIdsKey";
inline constexpr char TeachMissionIdKey[] = "TeachMissionId";
inline constexpr char TotalRefreshCountKey[] = "TotalRefreshCount";
inline constexpr char LastRefreshTaskDaysKey[] = "LastRefreshDays";
inline constexpr char InProgressBuildingMissionListKey[] = "InProgessList";
inline constexpr char CurFacePuzzleKeyKey[] = "CurFacePuzzleKeyKey";
inline constexpr char FacePuzzleKeyKey[] = "FacePuzzleKeyKey";
inline constexpr char FacePuzzleBonusKey[] = "FacePuzzleBonusKey";
inline constexpr char FacePuzzleBonusEarnedKey[] = "FacePuzzleBonusEarnedKey";
inline constexpr char FacePuzzleLevelIndexKey[] = "FacePuzzleLevelIndexKey";
inline constexpr char FacePuzzleRoleOrganPairsKey[] = "FacePuzzleRoleOrganPairsKey";
inline constexpr char FacePuzzleIsFirstKey[] = "FacePuzzleIsFirstKey";
inline constexpr char CommonUpgradeValKey[] = "CommonUpgradeValKey";
inline constexpr char ActivityPurchasedFlagKey[] = "ActivityPurchasedFlagKey";
inline constexpr char LastActivityKeyKey[] = "LastActivityKeyKey";
inline constexpr char FacePuzzleTemplateIndexKey[] = "FacePuzzleTemplateIndexKey";
inline constexpr char FacePuzzleStructureIndexKey[] = "FacePuzzleStructureIndexKey";
inline constexpr char CollectionCardLastActivityIDkey[] = "CollectionCardLastActivityIDKey";
inline constexpr char CollectionCardFragmentListkey[] = "CollectionCardFragmentListKey";
inline constexpr char CollectionCardRewardGetListkey[] = "CollectionCardRewardGetListKey";
inline constexpr char CollectionCardSystemExchangePointkey[] =
    "CollectionCardSystemExchangePointKey";
inline constexpr char CollectionCardShopAdsLimitDatakey[] = "CollectionCardShopAdsLimitDataKey";
inline constexpr char CollectionCardShopRechargeLimitDatakey[] =
    "CollectionCardShopRechargeLimitDataKey";
inline constexpr char CollectionCardADSFreeGetDataGNDatakey[] =
    "CollectionCardADSFreeGetDataGNDatakey";

// The maps' members: the prefix, then the id in decimal.
inline constexpr char RechargeCloseClockKey[] = "RechargeCloseClock";
inline constexpr char RechargeLockKey[] = "RechargeLock";
inline constexpr char RenterStarKey[] = "RenterStar";
inline constexpr char SceneObjFindFlagKey[] = "SceneObjFindFlag";
inline constexpr char MissionItemProgressKey[] = "AMissionItemP";

}  // namespace doorstep::ArchiveKeys
