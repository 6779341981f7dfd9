/*
 * Carries the saved game into an archive text and back. The table kRows ties each plain member's
 * name to its GameData field, to the reader and writer of its saved value and to what its absence
 * means; four functions walk it. For an upload, FillGameData takes a snapshot of the saved values
 * and WriteGameData turns it into JSON. For a download, ParseGameData reads the text into a
 * separate copy, throwing JsonError if the shape is wrong, and ApplyGameDataValues then writes
 * that copy over the saved values. A refused archive therefore throws before anything is applied.
 */
#include "cloud/archive/game_data.h"

#include "cloud/archive/archive_keys.h"
#include "cloud/building_mission_info.h"
#include "save/records/balance_rules.h"

#include "core/session/time_manager.h"
#include "core/util/date_util.h"
#include "core/vals.h"
#include "decoration/backpack/backpack_local_data.h"
#include "facilities/shopkeepers/leader_info.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "save/records/archive_json.h"
#include "save/records/synced_stamps.h"
#include "save/values/activities.h"
#include "save/values/activity_progress.h"
#include "save/values/balances.h"
#include "save/values/collection_cards.h"
#include "save/values/daily.h"
#include "save/values/game.h"
#include "save/values/minigames.h"
#include "save/values/offers.h"
#include "save/values/settings.h"
#include "save/values/tutorial.h"
#include "tables/activity_mission.h"
#include "tables/profession.h"
#include "tables/recharge.h"

namespace doorstep {
namespace {

using namespace ArchiveJson;

using namespace GameDataManager;

// What a member that an archive lacks reads as.
enum class Absent { Required, Unchanged, Local, Fixed };

// The rows that are not one integer or one text.
enum class Kind {
  Int,
  Text,
  // One integer, but its member's name comes from GetBonusKey at run time, so a row of the table
  // cannot hold it.
  FestivalBonus,
  // This kind, RechargeLock, RenterStar, SceneObjFindFlag and MissionItemProgress are maps, each
  // spread over one member per id.
  RechargeCloseClock,
  RechargeLock,
  // A number that may have a fraction, which the integer and text columns of Row cannot carry.
  TotalConsumptionInDollar,
  RenterStar,
  SceneObjFindFlag,
  MissionItemProgress,
  // Several members at once. They are written straight from the saved game, have no field filled
  // by FillGameData, and are neither parsed nor applied in the switches below.
  SyncStamps,
  // A list of objects, stored in the archive as a text that itself holds a JSON array.
  BuildingMissions,
};

// An integer or a text row: its member, its field, its value in the saved game, and what it reads
// as when an archive lacks it.
struct Row {
  // Decides which of the columns below count. An Int row must have int_field and local_int, a Text
  // row text_field and local_text, because FillGameData uses them without a null check.
  Kind kind;
  // A view, not a copy: the name must outlive the table, as a string literal does.
  std::string_view member;
  int GameData::*int_field = nullptr;
  std::string GameData::*text_field = nullptr;
  // Reads the saved game at the moment of the call. FillGameData calls it for each Int row,
  // ParseGameData only for those marked Local.
  int (*local_int)() = nullptr;
  std::string (*local_text)() = nullptr;
  // Null for the rows that apply leaves alone.
  void (*set_int)(int) = nullptr;
  void (*set_text)(const std::string&) = nullptr;
  // Required refuses the archive, Unchanged keeps what the copy held before parsing, Local takes
  // this game's own value, and Fixed takes the constant below. A member that is present is read
  // whatever this says.
  Absent absent = Absent::Fixed;
  // Looked at only for Fixed. Rows that give no number read as 0, while MapID, for example, reads
  // as 1.
  int fixed = 0;
  std::string_view fixed_text;
};

// Builds a row for an integer member. A null set gives a value that is uploaded but never written
// back, as with SerialId.
constexpr Row Int(std::string_view member, int GameData::*field, int (*local)(), void (*set)(int),
                  Absent absent, int fixed = 0) {
  // The values go by position, so a column added to Row or moved within it has to be matched here,
  // in Text and in Special.
  return {Kind::Int, member, field, nullptr, local, nullptr, set, nullptr, absent, fixed, ""};
}

// Builds a row for a text member. ParseGameData tells only two cases apart for these: Local, and
// anything else, which reads as the fixed text.
constexpr Row Text(std::string_view member, std::string GameData::*field, std::string (*local)(),
                   void (*set)(const std::string&), Absent absent, std::string_view fixed = "") {
  return {Kind::Text, member, nullptr, field, nullptr, local, nullptr, set, absent, 0, fixed};
}

constexpr Row Special(Kind kind) { return {kind, ""}; }

// A saved value's reader and its writer.
#define SAVED(value) [] { return static_cast<int>(value()); }, [](int v) { value.Set(v); }
// One macro argument becomes two function arguments, the reader and the writer. Neither lambda
// captures anything, which is what lets them turn into Row's plain function pointers. The stated
// return type matches local_text exactly, whatever type value() itself returns; the cast in SAVED
// does the same for integers.
#define TEXT(value) \
  []() -> std::string { return value(); }, [](const std::string& v) { value.Set(v); }

// Rows 3 to 125 of the archive, in the order they are written, after the district's section. Each
// names its member as the first builds spelt it.
const Row kRows[] = {
    Int("AdsSkipTickets", &GameData::AdsSkipTickets, SAVED(AdsSkipTickets), Absent::Required),
    Int("Diamond", &GameData::Diamond, SAVED(Diamond), Absent::Required),
    Int("MaxSceneID", &GameData::MaxSceneID, SAVED(GetMaxSceneID), Absent::Fixed, 1),
    Special(Kind::FestivalBonus),
    Int("BuildingSystemCartoonInfo", &GameData::BuildingSystemCartoonInfo,
        SAVED(BuildingSystemCartoonInfo), Absent::Local),
    Text(
        "AppVersion", &GameData::AppVersion, [] { return Vals::Instance().app_version; }, nullptr,
        Absent::Local),
    Int(
        "SerialId", &GameData::SerialId, [] { return GetSerialId(); }, nullptr, Absent::Fixed, 1),
    Int("VideoForGetDiamondTime", &GameData::VideoForGetDiamondTime, SAVED(VideoForGetDiamondTime),
        Absent::Unchanged),
    Int("VideoGetDiamondCount", &GameData::VideoGetDiamondCount, SAVED(VideoGetDiamondCount),
        Absent::Unchanged),
    Int("TeamRewardTime", &GameData::TeamRewardTime, SAVED(TeamRewardTime), Absent::Unchanged),
    Int("DailyAdsCount", &GameData::DailyAdsCount, SAVED(DailyAdsCount), Absent::Unchanged),
    Int("DailyAdsCountGet", &GameData::DailyAdsCountGet, SAVED(DailyAdsCountGet),
        Absent::Unchanged),
    Int("BaseGuideInfo", &GameData::BaseGuideInfo, SAVED(BaseGuideInfo), Absent::Local),
    Int("SatisfyGuideInfo", &GameData::SatisfyGuideInfo, SAVED(SatisfyGuideInfo), Absent::Local),
    Int("WaterAndElectricGuideInfo", &GameData::WaterAndElectricGuideInfo,
        SAVED(WaterAndElectricGuideInfo), Absent::Local),
    Int("ZoneUnLockGuideInfo", &GameData::ZoneUnLockGuideInfo, SAVED(ZoneUnLockGuideInfo),
        Absent::Local),
    Text("Redemption", &GameData::RedemptionCode, TEXT(RedemptionCodeUserId), Absent::Local),
    Int("PurchaseMoneyTime1", &GameData::PurchaseMoneyTime1, SAVED(PurchaseMoney_DateTime1),
        Absent::Fixed),
    Int("PurchaseMoneyTime2", &GameData::PurchaseMoneyTime2, SAVED(PurchaseMoney_DateTime2),
        Absent::Fixed),
    Int("PurchaseMoneyTime3", &GameData::PurchaseMoneyTime3, SAVED(PurchaseMoney_DateTime3),
        Absent::Fixed),
    Int("PurchaseRemoveAdsExpireClock", &GameData::PurchaseRemoveAdsExpireClock,
        SAVED(RemoveAdsExpireClock), Absent::Fixed),
    Int("PurchaseOfflineTimeExpireClock", &GameData::PurchaseOfflineTimeExpireClock,
        SAVED(OfflineTimeExpireClock), Absent::Fixed),
    Int("PurchaseDailyRewardExpireClock", &GameData::PurchaseDailyRewardExpireClock,
        SAVED(DailyRewardExpireClock), Absent::Fixed),
    Int("PurchaseDailyRewardReceiveTimeClock", &GameData::PurchaseDailyRewardReceiveTimeClock,
        SAVED(DailyRewardReceiveTimeClock), Absent::Fixed),
    Text("FlowerPackgeLastPurchaseTime", &GameData::FlowerPackgeLastPurchaseTime,
         TEXT(FlowerPackgeLastPurchaseTime), Absent::Fixed, "01/01/2023"),
    Text("AlotofMoneyPackgeLastPurchaseTime", &GameData::AlotofMoneyPackgeLastPurchaseTime,
         TEXT(AlotofMoneyPackgeLastPurchaseTime), Absent::Fixed, "01/01/2023"),
    Text("MoreMoneyPackgeLastPurchaseTime", &GameData::MoreMoneyPackgeLastPurchaseTime,
         TEXT(MoreMoneyPackgeLastPurchaseTime), Absent::Fixed, "01/01/2023"),
    Text("LeaderPackgePurchaseTime", &GameData::LeaderPackgePurchaseTime,
         TEXT(LeaderPackgePurchaseTime), Absent::Fixed, "01/01/2023"),
    Int("FundIsBuy", &GameData::FundIsBuy, SAVED(FundIsBuy), Absent::Fixed),
    Int("LastLoginTimeClock", &GameData::LastLoginTimeClock, SAVED(LastLoginTimeClock),
        Absent::Local),
    Int("TodayTotalPlayTime", &GameData::TodayTotalPlayTime, SAVED(TodayTotalPlayTime),
        Absent::Fixed),
    Int("TodayTotalSkipAds", &GameData::TodayTotalSkipAds, SAVED(ToayTotalSkipAds), Absent::Fixed),
    Int("TodayGetDiamondTimesFromRemoveAds", &GameData::TodayGetDiamondTimesFromRemoveAds,
        SAVED(TodayGetDiamondTimesFromRemoveAds), Absent::Fixed, 5),
    Special(Kind::RechargeCloseClock),
    Special(Kind::RechargeLock),
    Int("RichManAdsCount", &GameData::RichManAdsCount, SAVED(RichManAdsCount), Absent::Fixed),
    Int("DailyRollCount", &GameData::DailyRollCount, SAVED(DailyRollCount), Absent::Fixed),
    Int("RichManCurrentStep", &GameData::RichManCurrentStep, SAVED(RichManCurrentStep),
        Absent::Fixed),
    Int("CanShowPuzzleGuide", &GameData::CanShowPuzzleGuide, SAVED(CanShowPuzzleGuide),
        Absent::Fixed),
    Int("PuzzleBonusRewardFlagStep", &GameData::PuzzleBonusRewardFlag, SAVED(PuzzleBonusRewardFlag),
        Absent::Fixed),
    Text("AProgressMission", &GameData::ActivityInProgressMissionData,
         TEXT(ActivityInProgressMissionData), Absent::Fixed),
    Text("AFinishMission", &GameData::ActivityFinishedMissionData,
         TEXT(ActivityFinishedMissionData), Absent::Fixed),
    Text("AWaitFMission", &GameData::ActivityWaitFinishedMissionData,
         TEXT(ActivityWaitFinishedMissionData), Absent::Fixed),
    Int("ASevenSignFlag", &GameData::SevenSignFlag, SAVED(SignFlag), Absent::Fixed),
    Int("ASevenUsedRepair", &GameData::SevenUsedRepairCount, SAVED(UsedRepairCount), Absent::Fixed),
    Int("AAttentionCount", &GameData::AttentionCount, SAVED(Activity_Attention), Absent::Fixed),
    Int("AAttentionGetReward", &GameData::AttentionGetReward, SAVED(Activity_Attention_RewardGet),
        Absent::Fixed),
    Int("ActivityChristmasUsedRepairCount", &GameData::ActivityChristmasUsedRepairCount,
        SAVED(ActivityChristmasUsedRepairCount), Absent::Fixed),
    Int("ActivityChristmasSignFlag", &GameData::ActivityChristmasSignFlag,
        SAVED(ActivityChristmasSignFlag), Absent::Fixed),
    Text("ActivityChristmasShopItemFlag", &GameData::ActivityChristmasShopItemFlag,
         TEXT(ActivityChristmasShopItemFlag), Absent::Fixed),
    Int("ChristmasCoinNum", &GameData::ChristmasCoinNum, SAVED(ChristmasCoinNum), Absent::Fixed),
    Text("ActivityChristmasFacilityFurnitureIdFlag",
         &GameData::ActivityChristmasFacilityFurnitureIdFlag,
         TEXT(ActivityChristmasFacilityFurnitureIdFlag), Absent::Fixed),
    Text("ActivityChristmasGetRewardMissionKeyFlag",
         &GameData::ActivityChristmasGetRewardMissionKeyFlag,
         TEXT(ActivityChristmasGetRewardMissionKeyFlag), Absent::Fixed),
    Text("NewsGetRewardIdsFlag", &GameData::NewsGetRewardIdsFlag, TEXT(NewsGetRewardIdsFlag),
         Absent::Fixed),
    Int("CompensationCollection", &GameData::CompensationCollection, SAVED(CompensationCollection),
        Absent::Fixed),
    Int("TotalRenterExp", &GameData::TotalRenterExp, SAVED(TotalRenterExp), Absent::Fixed),
    Text("LandMarkIdList", &GameData::LandMarkIdList, TEXT(LandMarkIdList), Absent::Fixed),
    Int("RichmanDailyHandselDianomd", &GameData::RichmanDailyHandselDiamond,
        SAVED(RichManDailyHandselDiamond), Absent::Fixed),
    Int("IsResetAllFacilitySlotId2", &GameData::IsResetAllFacilitySlotId,
        SAVED(IsResetAllFacilitySlotId), Absent::Fixed),
    Int("LeaderUnlockGuideInfo", &GameData::LeaderUnLockGuideInfo, SAVED(LeaderUnlockGuideInfo),
        Absent::Local),
    Int("PlaceRenterGuideInfo", &GameData::PlaceRenterGuideInfo, SAVED(PlaceRenterGuideInfo),
        Absent::Local),
    Int("LeaderCoinNum", &GameData::LeaderCoinNum, SAVED(LeaderKeys::LeaderCoinNum), Absent::Fixed),
    Text("LeaderInfosFlag", &GameData::LeaderInfosFlag, TEXT(LeaderKeys::LeaderInfosFlag),
         Absent::Fixed),
    Int("VideoForGetLeaderTimeKey", &GameData::VideoForGetLeaderTime,
        SAVED(LeaderKeys::VideoForGetLeaderTime), Absent::Fixed),
    Int("VideoGetLeaderTodayCountKey", &GameData::VideoGetLeaderTodayCount,
        SAVED(LeaderKeys::VideoGetLeaderTodayCount), Absent::Fixed),
    Int("TotalLeaderDBKey", &GameData::TotalLeaderDB, SAVED(TotalLeaderDB), Absent::Fixed),
    Int("CompensationLeaderKey", &GameData::CompensationLeader, SAVED(CompensationLeader),
        Absent::Fixed),
    Text("FundGetRewardListNormalFlagKey", &GameData::FundGetRewardListNormalFlag,
         TEXT(FundGetRewardListNormalFlag), Absent::Fixed),
    Text("FundGetRewardListHighFlagKey", &GameData::FundGetRewardListHighFlag,
         TEXT(FundGetRewardListHighFlag), Absent::Fixed),
    Text("UpActivityAllNumsFlagKey", &GameData::UpActivityAllNumsFlag, TEXT(UpActivityAllNumsFlag),
         Absent::Fixed),
    Special(Kind::TotalConsumptionInDollar),
    Int("GetSVIPStandardFlagKey", &GameData::GetSVIPStandardFlag, SAVED(GetSVIPStandardFlag),
        Absent::Fixed),
    Int("GetSVIPInformationFlag", &GameData::GetSVIPInformationFlag, SAVED(GetSVIPInformationFlag),
        Absent::Fixed),
    Int("GetSVIPStandardTimestamp", &GameData::GetSVIPStandardTimestamp,
        SAVED(GetSVIPStandardTimestamp), Absent::Fixed),
    Int("ShowSVIPPopupFlag", &GameData::ShowSVIPPopupFlag, SAVED(ShowSVIPPopupFlag), Absent::Fixed),
    Text("Mails", &GameData::Mails, TEXT(Mails), Absent::Fixed),
    Text(
        "SuccessiveOfferFlagKey", &GameData::SuccessiveOfferFlag,
        []() -> std::string { return SuccessiveOfferFlag(); },
        [](const std::string& v) { SetSuccessiveOfferFlag(v); }, Absent::Fixed,
        "1996-10-16-21:0:0:1996-10-16"),
    Text("DicePurchaseFlagKey", &GameData::DicePurchaseFlag, TEXT(DicePurchaseFlag), Absent::Fixed,
         "1996-10-16-21:1"),
    Int("NowPosIndexKey", &GameData::NowPosIndex, SAVED(ChessCurrIndex), Absent::Fixed),
    Int("AlreadyAddNumTodayKey", &GameData::AlreadyAddNumToday, SAVED(ExtraNumDice), Absent::Fixed),
    Int("HalloweenCoinKey", &GameData::HalloweenCoin, SAVED(FestivalCoin), Absent::Fixed),
    Text("FestivalCoinsGot", &GameData::FestivalCoinsGot, TEXT(FestivalCoinsGot), Absent::Fixed),
    Int("DiceNumKey", &GameData::DiceNum, SAVED(NumDice), Absent::Fixed),
    Int("LastResetDiceTimeKey", &GameData::LastResetDiceTime, SAVED(LastResetDiceTime),
        Absent::Fixed),
    Text("CurChessKey", &GameData::CurChessKey, TEXT(CurChessKey), Absent::Fixed),
    Int("MapID", &GameData::MapID, SAVED(MapID), Absent::Fixed, 1),
    Text("CurrentRechargeDataKey", &GameData::CurrentRechargeData, TEXT(CurrentRechargeData),
         Absent::Fixed, "1996-3-8-3:-1"),
    Int("BF2023PurchaseDollarKey", &GameData::BF2023PurchaseDollar, SAVED(BF2023PurchaseScore),
        Absent::Fixed),
    Text("BF2023RewardGetLevelKey", &GameData::BF2023RewardGetLevel, TEXT(BF2023RewardGetLevel),
         Absent::Fixed),
    Text("FesitivalPurchasedFlagKey", &GameData::FesitivalPurchasedFlag,
         TEXT(FesitivalPurchasedFlag), Absent::Fixed),
    Text("CurSignKey", &GameData::CurSignKey, TEXT(CurSignKey), Absent::Fixed),
    Text("FestivalExchangeShopItemFlag", &GameData::FestivalExchangeShopItemFlag,
         TEXT(ShopItemBuyTimeFlag), Absent::Fixed),
    Text("ShopItemBuyCountFlag", &GameData::ShopItemBuyCountFlag, TEXT(ShopItemBuyCountFlag),
         Absent::Fixed),
    Int("WeatherDeliveryGuideInfoKey", &GameData::WeatherDeliveryGuideInfo,
        SAVED(WeatherDeliveryGuideInfo), Absent::Fixed),
    Special(Kind::RenterStar),
    Special(Kind::SceneObjFindFlag),
    Special(Kind::MissionItemProgress),
    Special(Kind::SyncStamps),
    Text("AllRefreshedMissionIdsKey", &GameData::AllRefreshedMissionIds,
         TEXT(AllRefreshedDailyMissionIds), Absent::Fixed),
    Text("AllInProgressMissionIdsKey", &GameData::AllInProgressMissionIds,
         TEXT(AllInProgressMissionIds), Absent::Fixed),
    Int("TeachMissionId", &GameData::TeachMissionId, SAVED(TeachMissionId), Absent::Fixed),
    Int("TotalRefreshCount", &GameData::TotalRefreshCount, SAVED(TotalRefreshCount), Absent::Fixed),
    Int("LastRefreshDays", &GameData::LastRefreshTaskDays, SAVED(LastRefreshTaskDays),
        Absent::Fixed),
    Special(Kind::BuildingMissions),
    Text("CurFacePuzzleKeyKey", &GameData::CurFacePuzzleKey, TEXT(CurFacePuzzleKey), Absent::Fixed),
    Int("FacePuzzleKeyKey", &GameData::FacePuzzleKey, SAVED(FacePuzzleKey), Absent::Fixed),
    Int("FacePuzzleBonusKey", &GameData::FacePuzzleBonus, SAVED(FacePuzzleBonus), Absent::Fixed),
    Int("FacePuzzleBonusEarnedKey", &GameData::FacePuzzleBonusEarned, SAVED(FacePuzzleBonusEarned),
        Absent::Fixed),
    Int("FacePuzzleLevelIndexKey", &GameData::FacePuzzleLevelIndex, SAVED(FacePuzzleLevelIndex),
        Absent::Fixed),
    Text("FacePuzzleRoleOrganPairsKey", &GameData::FacePuzzleRoleOrganPairs,
         TEXT(FacePuzzleRoleOrganPairs), Absent::Fixed),
    Int("FacePuzzleIsFirstKey", &GameData::FacePuzzleIsFirst, SAVED(FacePuzzleIsFirst),
        Absent::Fixed, 1),
    Int("CommonUpgradeValKey", &GameData::CommonUpgradeVal, SAVED(CommonUpgradeVal), Absent::Fixed),
    Text("ActivityPurchasedFlagKey", &GameData::ActivityPurchasedFlag, TEXT(ActivityOfferFlag),
         Absent::Fixed),
    Text("LastActivityKeyKey", &GameData::LastActivityKey, TEXT(LastActivityKey), Absent::Fixed),
    Int("FacePuzzleTemplateIndexKey", &GameData::FacePuzzleTemplateIndex,
        SAVED(FacePuzzleLevelTemplateIndex), Absent::Fixed, -1),
    Int("FacePuzzleStructureIndexKey", &GameData::FacePuzzleStructureIndex,
        SAVED(FacePuzzleLevelStructureIndex), Absent::Fixed),
    Int("CollectionCardLastActivityIDKey", &GameData::CollectionCardLastActivityID,
        SAVED(CollectionCardLastActivityID), Absent::Fixed, -1),
    Text("CollectionCardFragmentListKey", &GameData::CollectionCardFragmentList,
         TEXT(CollectionCardFragmentList), Absent::Fixed),
    Text("CollectionCardRewardGetListKey", &GameData::CollectionCardRewardGetList,
         TEXT(CollectionCardRewardGetList), Absent::Fixed),
    Int("CollectionCardSystemExchangePointKey", &GameData::CollectionCardSystemExchangePoint,
        SAVED(CollectionCardSystemExchangePoint), Absent::Fixed),
    Text("CollectionCardShopAdsLimitDataKey", &GameData::CollectionCardShopAdsLimitData,
         TEXT(CollectionCardShopAdsLimitData), Absent::Fixed),
    Text("CollectionCardShopRechargeLimitDataKey", &GameData::CollectionCardShopRechargeLimitData,
         TEXT(CollectionCardShopRechargeLimitData), Absent::Fixed),
    Int("CollectionCardADSFreeGetDataGNDatakey", &GameData::CollectionCardADSFreeGetData_GN,
        SAVED(CollectionCardADSFreeGetData_GN), Absent::Fixed),
};

#undef SAVED
#undef TEXT

// The spelling is part of the archive's format. If it changed, the list in archives already
// written would not be found, and a missing list reads as no missions rather than as an error.
constexpr std::string_view kInProgressList = "InProgessList";
// Shared by writer and parser for the same reason: an archive without this name reads as 0 spent.
constexpr std::string_view kConsumption = "TotalConsumptionInDollarKey";

void ReadMap(const Json& object, std::string_view prefix, const std::vector<int>& ids, int absent,
             OrderedMap<int, int>& map) {
  // The copy may have been used before; entries for ids outside the list must not survive.
  map.clear();
  for (const int id : ids) {
    const std::string name = Concat(prefix, id);
    const Json* member = object.Find(name);
    map[id] = member ? ReadInt(*member, name) : absent;
  }
}

// Lays the entries flat among the archive's other members instead of nesting them: id 3 with value
// 5 under RenterStar becomes the member RenterStar3 with 5. No other member may therefore be named
// as one of the prefixes followed by a number.
void WriteMap(std::vector<Json::Member>& object, std::string_view prefix,
              const OrderedMap<int, int>& map) {
  for (const auto& [id, value] : map) object.emplace_back(Concat(prefix, id), value);
}

std::vector<int> RechargeIds() {
  std::vector<int> ids;
  for (const RechargeRow row : RechargeReps()) ids.push_back(row.Id());
  return ids;
}

// These ids are cast to RenterType when stars are read and saved, so the table's ids and that enum
// have to agree.
std::vector<int> ProfessionIds() {
  std::vector<int> ids;
  for (const ProfessionRow row : ProfessionReps()) ids.push_back(row.Id());
  return ids;
}

// The snapshot and the parser both go through this list. A type missing from it would be neither
// uploaded nor restored.
constexpr int kSceneObjTypes[] = {1, 2, 3};

// The activity missions in progress: a JSON array of ids.
std::vector<int> ActivityMissionIds(const std::string& text) {
  std::vector<int> ids;
  // No text means no missions and is not an error, so it has to be caught before the array test
  // below, which throws.
  if (text.empty()) return ids;
  const std::optional<Json> list = Json::TryParse(text);
  if (!list || !list->IsArray()) throw JsonError("AProgressMission is not a JSON array");
  // A repeated id stays repeated here but does no harm, since the callers use the ids as map keys.
  for (const Json& id : list->Items()) ids.push_back(ReadInt(id, "AProgressMission"));
  return ids;
}

// The same list of this game's own, whose spoilt text is logged and read as none: the game goes on,
// where a downloaded copy with such a list is refused.
std::vector<int> SavedActivityMissionIds() {
  // Only JsonError is caught. With no ids the snapshot simply holds no progress entries, and the
  // rest of it is still filled.
  try {
    return ActivityMissionIds(ActivityInProgressMissionData());
  } catch (const JsonError& error) {
    LogWarning("The saved value {} is not read: {}", ActivityInProgressMissionData.Key(),
               error.what());
    return {};
  }
}

bool BackpackHoldsFurniture(int furniture_id) {
  return BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id) > 0;
}

}  // namespace

// Reduces a mission to plain numbers and text that JSON can hold: the state as its enum number,
// the time in its binary form. ApplyServerGameData reverses both conversions, so the two have to
// change together.
void BuildingMissionServerData::FillSaveData(const BuildingMissionInfo& mission_info) {
  MissionID = mission_info.MissionID;
  State = static_cast<int>(mission_info.State);
  BeginPartyTime = mission_info.BeginPartyTime.ToBinary();
  CloudActivityKey = mission_info.CloudActivityKey;
}

// Starts from a new BuildingMissionInfo, so whatever it holds beyond these four values keeps its
// defaults, and then saves it.
void BuildingMissionServerData::ApplyServerGameData() const {
  BuildingMissionInfo mission_info;
  mission_info.MissionID = MissionID;
  mission_info.State = static_cast<MissionState>(State);
  mission_info.BeginPartyTime = DateTime::FromBinary(BeginPartyTime);
  mission_info.CloudActivityKey = CloudActivityKey;
  mission_info.SaveMissionInfo();
}

// The names must match those ParseGameData looks up. The activity's key is written as ActKey, not
// under its field's name.
Json BuildingMissionServerData::WriteData() const {
  return Json::Object({{"MissionID", MissionID},
                       {"State", State},
                       {"BeginPartyTime", BeginPartyTime},
                       {"ActKey", CloudActivityKey}});
}

// The id and the state are required; the time and the key may be missing. An entry with only
// MissionID 7 and State 1 is accepted, with 0 as its time and no key.
void BuildingMissionServerData::ParseGameData(const Json& json) {
  MissionID = ReadInt(Required(json, "MissionID"), "MissionID");
  State = ReadInt(Required(json, "State"), "State");
  const Json* party = json.Find("BeginPartyTime");
  // Absent is allowed, but present with the wrong type refuses the archive. The time is read as 64
  // bits because its binary form does not fit an int.
  if (party && !party->IsInteger()) throw JsonError("BeginPartyTime is not an integer");
  BeginPartyTime = party ? party->AsInt64() : 0;
  const Json* key = json.Find("ActKey");
  CloudActivityKey = key ? ReadText(*key, "ActKey") : "";
}

// Takes the snapshot for an upload. It reads the saved game and changes only the new GameData it
// returns, stamped with the server's time and not the device's.
GameData FillGameData() {
  GameData data;
  data.SceneData.FillSaveData();
  data.LastUploadTime = TimeManager::Instance().GetServerDateTime().ToBinary();
  // The table covers the integers and texts only. The special kinds follow one by one, since most
  // of them need a loop over ids.
  for (const Row& row : kRows) {
    if (row.kind == Kind::Int) data.*row.int_field = row.local_int();
    if (row.kind == Kind::Text) data.*row.text_field = row.local_text();
  }
  data.FestivalBonusState = FestivalBonusState();
  data.TotalConsumptionInDollar = TotalConsumptionInDollar();
  for (const int id : RechargeIds()) {
    data.RechargeCloseClockDic[id] = GetRechargeCloseClock(id);
    data.RechargeLockDic[id] = GetRechargeLock(id);
  }
  for (const int id : ProfessionIds()) {
    data.RenterStarDic[id] = GetStarNumByRenterType(static_cast<RenterType>(id));
  }
  for (const int type : kSceneObjTypes) data.SceneObjFindFlagDic[type] = GetSceneObjFindFlag(type);
  // Progress is kept just for the missions in progress. ApplyGameDataValues depends on this when
  // it sets the progress of all the others to 0.
  for (const int id : SavedActivityMissionIds()) {
    data.MissionItemProgressDic[id] = GetMissionProgress(id);
  }
  for (const BuildingMissionInfo& mission : InProgressMissions()) {
    // The entry is created in the list and filled in place.
    data.InProgressBuildingMissionList.emplace_back().FillSaveData(mission);
  }
  return data;
}

// Writes the upload time, then the district's section, then the rows in table order. Nearly
// everything comes from the snapshot; the exceptions are the festival's member name and the sync
// stamps, which are asked for during the writing. The snapshot should therefore be written under
// the same festival as it was filled.
std::string WriteGameData(const GameData& data) {
  std::vector<Json::Member> object;
  object.emplace_back(ArchiveKeys::DataLastUploadTimeKey, data.LastUploadTime);
  data.SceneData.OnGetGameData(object);
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Int:
        object.emplace_back(std::string(row.member), data.*row.int_field);
        break;
      case Kind::Text:
        object.emplace_back(std::string(row.member), data.*row.text_field);
        break;
      case Kind::FestivalBonus:
        // Named from this build's festival table.
        object.emplace_back(GetBonusKey(), data.FestivalBonusState);
        break;
      case Kind::RechargeCloseClock:
        WriteMap(object, ArchiveKeys::RechargeCloseClockKey, data.RechargeCloseClockDic);
        break;
      case Kind::RechargeLock:
        WriteMap(object, ArchiveKeys::RechargeLockKey, data.RechargeLockDic);
        break;
      case Kind::TotalConsumptionInDollar:
        object.emplace_back(std::string(kConsumption), data.TotalConsumptionInDollar);
        break;
      case Kind::RenterStar:
        WriteMap(object, ArchiveKeys::RenterStarKey, data.RenterStarDic);
        break;
      case Kind::SceneObjFindFlag:
        WriteMap(object, ArchiveKeys::SceneObjFindFlagKey, data.SceneObjFindFlagDic);
        break;
      case Kind::MissionItemProgress:
        WriteMap(object, ArchiveKeys::MissionItemProgressKey, data.MissionItemProgressDic);
        break;
      case Kind::SyncStamps: {
        // The stamps' writer fills a JSON object, while the archive is still a list of members at
        // this point, so they are collected in an object of their own and then copied over one by
        // one.
        Json stamps = Json::Object();
        WriteServerSaveTime(stamps);
        // Copied to the top level, beside the other members, not nested under a name.
        for (const auto& member : stamps.Members()) object.push_back(member);
        break;
      }
      case Kind::BuildingMissions: {
        std::vector<Json> missions;
        for (const BuildingMissionServerData& mission : data.InProgressBuildingMissionList) {
          missions.push_back(mission.WriteData());
        }
        // The array is dumped to text and stored as a string, so the parser has to parse it a
        // second time. No missions gives the text of an empty array, which reads back as an empty
        // list.
        object.emplace_back(std::string(kInProgressList), Json::Array(std::move(missions)).Dump());
        break;
      }
    }
  }
  return Json::Object(std::move(object)).Dump();
}

// Reads a downloaded archive into the copy and throws JsonError as soon as something required is
// missing or has the wrong shape. The copy may then be half filled and must not be applied. It is
// not reset at the start either: rows marked Unchanged keep what the caller put there, so its
// contents on entry matter.
void ParseGameData(std::string_view text, GameData& copy) {
  const std::optional<Json> parsed = Json::TryParse(text);
  if (!parsed || !parsed->IsObject()) throw JsonError("the archive is not a JSON object");
  const Json& object = *parsed;
  const Json& upload = Required(object, ArchiveKeys::DataLastUploadTimeKey);
  // The type is checked before AsInt64, so a text or a fraction is refused and not converted.
  if (!upload.IsInteger()) throw JsonError("LastUploadTime is not an integer");
  copy.LastUploadTime = upload.AsInt64();
  // The district's section has no object of its own; it picks its members out of the same top
  // level.
  copy.SceneData.ParseGameData(object);

  // Reads one integer or settles its absence. The local value is passed in ready made, so the
  // caller must work it out first, even if the member then turns out to be present.
  const auto read_int = [&](std::string_view name, int& field, Absent absent, int fixed,
                            int local) {
    if (const Json* member = object.Find(name)) {
      // Balances have a reading rule of their own, chosen by the member's name. Renaming a balance
      // in the table without its entry in BalanceRules would have it read as an ordinary integer.
      field = BalanceRules::IsBalanceMember(name) ? BalanceRules::ReadCount(*member, name)
                                                  : ReadInt(*member, name);
      return;
    }
    switch (absent) {
      case Absent::Required:
        throw JsonError(Concat("missing ", name));
      case Absent::Unchanged:
        // The field is not touched, so the value that the copy came with stays.
        return;
      case Absent::Local:
        field = local;
        return;
      case Absent::Fixed:
        field = fixed;
        return;
    }
  };
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Int: {
        // The saved game is asked only where its value can be used; for the other rows the 0 is
        // never looked at.
        int local = row.absent == Absent::Local ? row.local_int() : 0;
        // Two rows whose stand-in is not the saved value.
        if (row.int_field == &GameData::BuildingSystemCartoonInfo) {
          // An archive without this member gets 0 if this game's backpack holds furniture 1, and 1
          // if it does not.
          local = BackpackHoldsFurniture(1) ? 0 : 1;
        }
        if (row.int_field == &GameData::LastLoginTimeClock) {
          // An archive without a login time counts as logged in now, by the server's clock in
          // seconds.
          local = DateUtil::GetTimeStamp_Second(TimeManager::Instance().GetServerDateTime());
        }
        read_int(row.member, copy.*row.int_field, row.absent, row.fixed, local);
        break;
      }
      case Kind::Text:
        if (const Json* member = object.Find(row.member)) {
          copy.*row.text_field = ReadText(*member, row.member);
        } else {
          // The fixed text is a view, so it is copied into a string that the copy owns.
          copy.*row.text_field =
              row.absent == Absent::Local ? row.local_text() : std::string(row.fixed_text);
        }
        break;
      case Kind::FestivalBonus:
        // A value saved under another festival's flag is not this festival's.
        read_int(GetBonusKey(), copy.FestivalBonusState, Absent::Local, 0, FestivalBonusState());
        break;
      case Kind::RechargeCloseClock:
        ReadMap(object, ArchiveKeys::RechargeCloseClockKey, RechargeIds(), -1,
                copy.RechargeCloseClockDic);
        break;
      case Kind::RechargeLock:
        ReadMap(object, ArchiveKeys::RechargeLockKey, RechargeIds(), 0, copy.RechargeLockDic);
        break;
      case Kind::TotalConsumptionInDollar: {
        const Json* spent = object.Find(kConsumption);
        // Any number will do, whole or fractional, since a sum such as 5 may be written without a
        // decimal point.
        if (spent && !spent->IsNumber())
          throw JsonError("TotalConsumptionInDollarKey is not a number");
        copy.TotalConsumptionInDollar = spent ? static_cast<float>(spent->AsDouble()) : 0;
        break;
      }
      case Kind::RenterStar:
        ReadMap(object, ArchiveKeys::RenterStarKey, ProfessionIds(), 1, copy.RenterStarDic);
        break;
      case Kind::SceneObjFindFlag:
        ReadMap(object, ArchiveKeys::SceneObjFindFlagKey,
                {std::begin(kSceneObjTypes), std::end(kSceneObjTypes)}, 0,
                copy.SceneObjFindFlagDic);
        break;
      case Kind::MissionItemProgress:
        // The ids come from the archive's own list, not from this game's. That list is read by the
        // AProgressMission row, which must stay above this one in the table; otherwise the ids
        // would be those the copy held on entry. A spoilt list throws here.
        ReadMap(object, ArchiveKeys::MissionItemProgressKey,
                ActivityMissionIds(copy.ActivityInProgressMissionData), 0,
                copy.MissionItemProgressDic);
        break;
      case Kind::SyncStamps:
        break;  // read by the load, once the whole archive has been read
      case Kind::BuildingMissions: {
        // Cleared before the lookup, so that an archive without the list leaves no missions from
        // an earlier use of the copy.
        copy.InProgressBuildingMissionList.clear();
        const Json* list = object.Find(kInProgressList);
        // Leaves the switch only; the loop goes on with the next row.
        if (!list) break;
        // The second parse: the member is a text, and the array is inside it. A text that does not
        // hold an array refuses the whole archive, and so does one bad entry.
        const std::optional<Json> items = Json::TryParse(ReadText(*list, kInProgressList));
        if (!items || !items->IsArray()) throw JsonError("InProgessList is not a JSON array");
        for (const Json& item : items->Items()) {
          copy.InProgressBuildingMissionList.emplace_back().ParseGameData(item);
        }
        break;
      }
    }
  }
}

// Overwrites the saved values with the copy's, row by row, and so should run only after
// ParseGameData has returned normally. It does not touch the district's section, the upload time
// or the building missions, which are left to the caller.
void ApplyGameDataValues(const GameData& copy) {
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Int:
        // AppVersion and SerialId have no writer: they are uploaded, but a download does not
        // change them.
        if (row.set_int) row.set_int(copy.*row.int_field);
        break;
      case Kind::Text:
        if (row.set_text) row.set_text(copy.*row.text_field);
        break;
      case Kind::FestivalBonus:
        SetFestivalBonusState(copy.FestivalBonusState);
        break;
      case Kind::RechargeCloseClock:
        for (const auto& [id, clock] : copy.RechargeCloseClockDic) SetRechargeCloseClock(id, clock);
        break;
      case Kind::RechargeLock:
        for (const auto& [id, lock] : copy.RechargeLockDic) SetRechargeLock(id, lock);
        break;
      case Kind::TotalConsumptionInDollar:
        TotalConsumptionInDollar.Set(copy.TotalConsumptionInDollar);
        break;
      case Kind::RenterStar:
        for (const auto& [id, stars] : copy.RenterStarDic) {
          SetStarNumByRenterType(static_cast<RenterType>(id), stars);
        }
        break;
      case Kind::SceneObjFindFlag:
        for (const auto& [type, flag] : copy.SceneObjFindFlagDic) SetSceneObjFindFlag(type, flag);
        break;
      case Kind::MissionItemProgress:
        for (const auto& [id, progress] : copy.MissionItemProgressDic) {
          SetMissionProgress(id, progress);
        }
        // The copy has progress only for the missions in progress, so the others are set to 0;
        // otherwise they would keep the replaced game's progress. If the copy holds 12 and 15 and
        // the table runs from 10 to 16, then 10, 11, 13, 14 and 16 are set to 0.
        for (const ActivityMissionRow mission : ActivityMissionReps()) {
          if (!copy.MissionItemProgressDic.contains(mission.Id())) {
            SetMissionProgress(mission.Id(), 0);
          }
        }
        break;
      case Kind::SyncStamps:
      case Kind::BuildingMissions:
        break;  // the stamps stay this device's; the missions go with their own records
    }
  }
}

}  // namespace doorstep
