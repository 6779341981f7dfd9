// The whole-game archive: every saved value of the game that no keyed record carries, as the one
// JSON object the server keeps. Members are named and spelt as the first builds wrote them, and an
// archive of any earlier build must keep reading.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cloud/archive/scene_section.h"
#include "config/districts.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace doorstep {

struct BuildingMissionInfo;

// A decoration mission in progress, as the archive carries it.
struct BuildingMissionServerData {
  int MissionID = 0;
  int State = 0;
  int64_t BeginPartyTime = 0;  // binary date-time
  std::string CloudActivityKey;

  void FillSaveData(const BuildingMissionInfo& mission_info);
  Json WriteData() const;
  void ParseGameData(const Json& json);  // throws on a missing id or state
  void Clone(const BuildingMissionServerData& source) { *this = source; }
  // The mission's progress stores itself from the record.
  void ApplyServerGameData() const;
  bool operator==(const BuildingMissionServerData&) const = default;
};

// The archive in memory. Every field is a plain value, so a copy shares nothing with its source.
struct GameData {
  int64_t LastUploadTime = 0;
  int Diamond = 0;
  int AdsSkipTickets = 0;
  std::string RedemptionCode;
  int VideoForGetDiamondTime = 0;
  int VideoGetDiamondCount = 0;
  int TeamRewardTime = 0;
  int DailyAdsCount = 0;
  int DailyAdsCountGet = 0;
  int BaseGuideInfo = 0;
  int SatisfyGuideInfo = 0;
  int WaterAndElectricGuideInfo = 0;
  int ZoneUnLockGuideInfo = 0;
  int LeaderUnLockGuideInfo = 0;
  int FestivalBonusState = 0;
  int BuildingSystemCartoonInfo = 0;
  int MaxSceneID = 0;
  std::string AppVersion;
  int PurchaseMoneyTime1 = 0;
  int PurchaseMoneyTime2 = 0;
  int PurchaseMoneyTime3 = 0;
  int PurchaseRemoveAdsExpireClock = 0;
  int PurchaseOfflineTimeExpireClock = 0;
  int PurchaseDailyRewardExpireClock = 0;
  int PurchaseDailyRewardReceiveTimeClock = 0;
  std::string FlowerPackgeLastPurchaseTime;
  std::string AlotofMoneyPackgeLastPurchaseTime;
  std::string LeaderPackgePurchaseTime;
  std::string MoreMoneyPackgeLastPurchaseTime;
  int FundIsBuy = 0;
  int LastLoginTimeClock = 0;
  int TodayTotalPlayTime = 0;
  int TodayTotalSkipAds = 0;
  int TodayGetDiamondTimesFromRemoveAds = 0;
  OrderedMap<int, int> RechargeCloseClockDic;
  OrderedMap<int, int> RechargeLockDic;
  int SerialId = 0;
  int PlaceRenterGuideInfo = 0;
  int WeatherDeliveryGuideInfo = 0;
  int RichManAdsCount = 0;
  int DailyRollCount = 0;
  int RichManCurrentStep = 0;
  int CanShowPuzzleGuide = 0;
  int PuzzleBonusRewardFlag = 0;
  std::string ActivityInProgressMissionData;
  std::string ActivityFinishedMissionData;
  std::string ActivityWaitFinishedMissionData;
  OrderedMap<int, int> SceneObjFindFlagDic;
  OrderedMap<int, int> MissionItemProgressDic;
  DistrictSection SceneData{FirstDistrictId()};  // the first district's, since the first builds
  int IsResetAllFacilitySlotId = 0;
  int SevenSignFlag = 0;
  int SevenUsedRepairCount = 0;
  int AttentionCount = 0;
  int AttentionGetReward = 0;
  int ActivityChristmasUsedRepairCount = 0;
  int ActivityChristmasSignFlag = 0;
  std::string ActivityChristmasShopItemFlag;
  int ChristmasCoinNum = 0;
  std::string ActivityChristmasFacilityFurnitureIdFlag;
  std::string ActivityChristmasGetRewardMissionKeyFlag;
  std::string NewsGetRewardIdsFlag;
  int CompensationCollection = 0;
  int TotalRenterExp = 0;
  OrderedMap<int, int> RenterStarDic;
  std::string LandMarkIdList;
  int RichmanDailyHandselDiamond = 0;
  int LeaderCoinNum = 0;
  std::string LeaderInfosFlag;
  int VideoForGetLeaderTime = 0;
  int VideoGetLeaderTodayCount = 0;
  int TotalLeaderDB = 0;
  int CompensationLeader = 0;
  std::string FundGetRewardListNormalFlag;
  std::string FundGetRewardListHighFlag;
  std::string UpActivityAllNumsFlag;
  float TotalConsumptionInDollar = 0;
  int GetSVIPStandardFlag = 0;
  int GetSVIPInformationFlag = 0;
  int GetSVIPStandardTimestamp = 0;
  int ShowSVIPPopupFlag = 0;
  std::string Mails;
  std::string SuccessiveOfferFlag;
  std::string DicePurchaseFlag;
  int NowPosIndex = 0;
  int AlreadyAddNumToday = 0;
  std::string FestivalCoinsGot;
  int HalloweenCoin = 0;
  int DiceNum = 0;
  int LastResetDiceTime = 0;
  std::string CurChessKey;
  int MapID = 0;
  std::string FestivalExchangeShopItemFlag;
  std::string ShopItemBuyCountFlag;
  std::string CurSignKey;
  std::string CurrentRechargeData;
  int BF2023PurchaseDollar = 0;
  std::string BF2023RewardGetLevel;
  std::string FesitivalPurchasedFlag;
  std::string AllRefreshedMissionIds;
  std::string AllInProgressMissionIds;
  int TeachMissionId = 0;
  int TotalRefreshCount = 0;
  int LastRefreshTaskDays = 0;
  std::vector<BuildingMissionServerData> InProgressBuildingMissionList;
  std::string CurFacePuzzleKey;
  int FacePuzzleKey = 0;
  int FacePuzzleBonus = 0;
  int FacePuzzleBonusEarned = 0;
  int FacePuzzleLevelIndex = 0;
  std::string FacePuzzleRoleOrganPairs;
  int FacePuzzleIsFirst = 0;
  int CommonUpgradeVal = 0;
  int FacePuzzleTemplateIndex = 0;
  int FacePuzzleStructureIndex = 0;
  std::string ActivityPurchasedFlag;
  std::string LastActivityKey;
  int CollectionCardLastActivityID = 0;
  std::string CollectionCardFragmentList;
  std::string CollectionCardRewardGetList;
  int CollectionCardSystemExchangePoint = 0;
  std::string CollectionCardShopAdsLimitData;
  std::string CollectionCardShopRechargeLimitData;
  int CollectionCardADSFreeGetData_GN = 0;

  bool operator==(const GameData&) const = default;
};

// Fills a record from the saved game.
GameData FillGameData();
// The archive's text: one compact JSON object.
std::string WriteGameData(const GameData& data);
// Reads a downloaded text over `copy`, which keeps what a missing member leaves unchanged. Throws
// on a text that is not a whole archive.
void ParseGameData(std::string_view text, GameData& copy);
// Writes every value of the copy but the district's section, the stamps and the decoration
// missions into the saved game. Activity missions that the copy does not name lose their progress.
void ApplyGameDataValues(const GameData& copy);
}  // namespace doorstep
