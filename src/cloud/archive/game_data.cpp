#include "cloud/archive/game_data.h"

#include "core/session/time_manager.h"
#include "core/util/date_util.h"
#include "core/vals.h"
#include "decoration/backpack/backpack_local_data.h"
#include "facilities/shopkeepers/leader_info.h"
#include "platform/base/strings.h"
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
#include "tables/profession.h"
#include "tables/recharge.h"

namespace doorstep {
namespace {

using namespace GameDataManager;

// What a member that an archive lacks reads as.
enum class Absent { Required, Unchanged, Local, Fixed };

// The rows that are not one integer or one text.
enum class Kind {
  Int,
  Text,
  FestivalBonus,
  RechargeCloseClock,
  RechargeLock,
  TotalConsumptionInDollar,
  RenterStar,
  SceneObjFindFlag,
  MissionItemProgress,
  SyncStamps,
  BuildingMissions,
};

struct Row {
  Kind kind;
  std::string_view member;
  int (*local_int)() = nullptr;
  std::string (*local_text)() = nullptr;
  Absent absent = Absent::Fixed;
  int fixed = 0;
  std::string_view fixed_text;
};

constexpr Row Int(std::string_view member, int (*local)(), Absent absent, int fixed = 0) {
  return {Kind::Int, member, local, nullptr, absent, fixed, ""};
}

constexpr Row Text(std::string_view member, std::string (*local)(), Absent absent,
                   std::string_view fixed = "") {
  return {Kind::Text, member, nullptr, local, absent, 0, fixed};
}

constexpr Row Special(Kind kind) { return {kind, ""}; }

#define SAVED(value) [] { return static_cast<int>(value()); }
#define TEXT(value) []() -> std::string { return value(); }

// In the order they are written, after the district's section.
// Rows 3 to 125 of the archive, in the order they are written, after the district's section.
const Row kRows[] = {
    Int("AdsSkipTickets", SAVED(AdsSkipTickets), Absent::Required),
    Int("Diamond", SAVED(Diamond), Absent::Required),
    Int("MaxSceneID", SAVED(GetMaxSceneID), Absent::Fixed, 1),
    Special(Kind::FestivalBonus),
    Int("BuildingSystemCartoonInfo", SAVED(BuildingSystemCartoonInfo), Absent::Local),
    Text(
        "AppVersion", [] { return Vals::Instance().app_version; }, Absent::Local),
    Int(
        "SerialId", [] { return GetSerialId(); }, Absent::Fixed, 1),
    Int("VideoForGetDiamondTime", SAVED(VideoForGetDiamondTime), Absent::Unchanged),
    Int("VideoGetDiamondCount", SAVED(VideoGetDiamondCount), Absent::Unchanged),
    Int("TeamRewardTime", SAVED(TeamRewardTime), Absent::Unchanged),
    Int("DailyAdsCount", SAVED(DailyAdsCount), Absent::Unchanged),
    Int("DailyAdsCountGet", SAVED(DailyAdsCountGet), Absent::Unchanged),
    Int("BaseGuideInfo", SAVED(BaseGuideInfo), Absent::Local),
    Int("SatisfyGuideInfo", SAVED(SatisfyGuideInfo), Absent::Local),
    Int("WaterAndElectricGuideInfo", SAVED(WaterAndElectricGuideInfo), Absent::Local),
    Int("ZoneUnLockGuideInfo", SAVED(ZoneUnLockGuideInfo), Absent::Local),
    Text("Redemption", TEXT(RedemptionCodeUserId), Absent::Local),
    Int("PurchaseMoneyTime1", SAVED(PurchaseMoney_DateTime1), Absent::Fixed),
    Int("PurchaseMoneyTime2", SAVED(PurchaseMoney_DateTime2), Absent::Fixed),
    Int("PurchaseMoneyTime3", SAVED(PurchaseMoney_DateTime3), Absent::Fixed),
    Int("PurchaseRemoveAdsExpireClock", SAVED(RemoveAdsExpireClock), Absent::Fixed),
    Int("PurchaseOfflineTimeExpireClock", SAVED(OfflineTimeExpireClock), Absent::Fixed),
    Int("PurchaseDailyRewardExpireClock", SAVED(DailyRewardExpireClock), Absent::Fixed),
    Int("PurchaseDailyRewardReceiveTimeClock", SAVED(DailyRewardReceiveTimeClock), Absent::Fixed),
    Text("FlowerPackgeLastPurchaseTime", TEXT(FlowerPackgeLastPurchaseTime), Absent::Fixed,
         "01/01/2023"),
    Text("AlotofMoneyPackgeLastPurchaseTime", TEXT(AlotofMoneyPackgeLastPurchaseTime),
         Absent::Fixed, "01/01/2023"),
    Text("MoreMoneyPackgeLastPurchaseTime", TEXT(MoreMoneyPackgeLastPurchaseTime), Absent::Fixed,
         "01/01/2023"),
    Text("LeaderPackgePurchaseTime", TEXT(LeaderPackgePurchaseTime), Absent::Fixed, "01/01/2023"),
    Int("FundIsBuy", SAVED(FundIsBuy), Absent::Fixed),
    Int("LastLoginTimeClock", SAVED(LastLoginTimeClock), Absent::Local),
    Int("TodayTotalPlayTime", SAVED(TodayTotalPlayTime), Absent::Fixed),
    Int("TodayTotalSkipAds", SAVED(ToayTotalSkipAds), Absent::Fixed),
    Int("TodayGetDiamondTimesFromRemoveAds", SAVED(TodayGetDiamondTimesFromRemoveAds),
        Absent::Fixed, 5),
    Special(Kind::RechargeCloseClock),
    Special(Kind::RechargeLock),
    Int("RichManAdsCount", SAVED(RichManAdsCount), Absent::Fixed),
    Int("DailyRollCount", SAVED(DailyRollCount), Absent::Fixed),
    Int("RichManCurrentStep", SAVED(RichManCurrentStep), Absent::Fixed),
    Int("CanShowPuzzleGuide", SAVED(CanShowPuzzleGuide), Absent::Fixed),
    Int("PuzzleBonusRewardFlagStep", SAVED(PuzzleBonusRewardFlag), Absent::Fixed),
    Text("AProgressMission", TEXT(ActivityInProgressMissionData), Absent::Fixed),
    Text("AFinishMission", TEXT(ActivityFinishedMissionData), Absent::Fixed),
    Text("AWaitFMission", TEXT(ActivityWaitFinishedMissionData), Absent::Fixed),
    Int("ASevenSignFlag", SAVED(SignFlag), Absent::Fixed),
    Int("ASevenUsedRepair", SAVED(UsedRepairCount), Absent::Fixed),
    Int("AAttentionCount", SAVED(Activity_Attention), Absent::Fixed),
    Int("AAttentionGetReward", SAVED(Activity_Attention_RewardGet), Absent::Fixed),
    Int("ActivityChristmasUsedRepairCount", SAVED(ActivityChristmasUsedRepairCount), Absent::Fixed),
    Int("ActivityChristmasSignFlag", SAVED(ActivityChristmasSignFlag), Absent::Fixed),
    Text("ActivityChristmasShopItemFlag", TEXT(ActivityChristmasShopItemFlag), Absent::Fixed),
    Int("ChristmasCoinNum", SAVED(ChristmasCoinNum), Absent::Fixed),
    Text("ActivityChristmasFacilityFurnitureIdFlag", TEXT(ActivityChristmasFacilityFurnitureIdFlag),
         Absent::Fixed),
    Text("ActivityChristmasGetRewardMissionKeyFlag", TEXT(ActivityChristmasGetRewardMissionKeyFlag),
         Absent::Fixed),
    Text("NewsGetRewardIdsFlag", TEXT(NewsGetRewardIdsFlag), Absent::Fixed),
    Int("CompensationCollection", SAVED(CompensationCollection), Absent::Fixed),
    Int("TotalRenterExp", SAVED(TotalRenterExp), Absent::Fixed),
    Text("LandMarkIdList", TEXT(LandMarkIdList), Absent::Fixed),
    Int("RichmanDailyHandselDianomd", SAVED(RichManDailyHandselDiamond), Absent::Fixed),
    Int("IsResetAllFacilitySlotId2", SAVED(IsResetAllFacilitySlotId), Absent::Fixed),
    Int("LeaderUnlockGuideInfo", SAVED(LeaderUnlockGuideInfo), Absent::Local),
    Int("PlaceRenterGuideInfo", SAVED(PlaceRenterGuideInfo), Absent::Local),
    Int("LeaderCoinNum", SAVED(LeaderKeys::LeaderCoinNum), Absent::Fixed),
    Text("LeaderInfosFlag", TEXT(LeaderKeys::LeaderInfosFlag), Absent::Fixed),
    Int("VideoForGetLeaderTimeKey", SAVED(LeaderKeys::VideoForGetLeaderTime), Absent::Fixed),
    Int("VideoGetLeaderTodayCountKey", SAVED(LeaderKeys::VideoGetLeaderTodayCount), Absent::Fixed),
    Int("TotalLeaderDBKey", SAVED(TotalLeaderDB), Absent::Fixed),
    Int("CompensationLeaderKey", SAVED(CompensationLeader), Absent::Fixed),
    Text("FundGetRewardListNormalFlagKey", TEXT(FundGetRewardListNormalFlag), Absent::Fixed),
    Text("FundGetRewardListHighFlagKey", TEXT(FundGetRewardListHighFlag), Absent::Fixed),
    Text("UpActivityAllNumsFlagKey", TEXT(UpActivityAllNumsFlag), Absent::Fixed),
    Special(Kind::TotalConsumptionInDollar),
    Int("GetSVIPStandardFlagKey", SAVED(GetSVIPStandardFlag), Absent::Fixed),
    Int("GetSVIPInformationFlag", SAVED(GetSVIPInformationFlag), Absent::Fixed),
    Int("GetSVIPStandardTimestamp", SAVED(GetSVIPStandardTimestamp), Absent::Fixed),
    Int("ShowSVIPPopupFlag", SAVED(ShowSVIPPopupFlag), Absent::Fixed),
    Text("Mails", TEXT(Mails), Absent::Fixed),
    Text("SuccessiveOfferFlagKey", TEXT(SuccessiveOfferFlag), Absent::Fixed,
         "1996-10-16-21:0:0:1996-10-16"),
    Text("DicePurchaseFlagKey", TEXT(DicePurchaseFlag), Absent::Fixed, "1996-10-16-21:1"),
    Int("NowPosIndexKey", SAVED(ChessCurrIndex), Absent::Fixed),
    Int("AlreadyAddNumTodayKey", SAVED(ExtraNumDice), Absent::Fixed),
    Int("HalloweenCoinKey", SAVED(FestivalCoin), Absent::Fixed),
    Text("FestivalCoinsGot", TEXT(FestivalCoinsGot), Absent::Fixed),
    Int("DiceNumKey", SAVED(NumDice), Absent::Fixed),
    Int("LastResetDiceTimeKey", SAVED(LastResetDiceTime), Absent::Fixed),
    Text("CurChessKey", TEXT(CurChessKey), Absent::Fixed),
    Int("MapID", SAVED(MapID), Absent::Fixed, 1),
    Text("CurrentRechargeDataKey", TEXT(CurrentRechargeData), Absent::Fixed, "1996-3-8-3:-1"),
    Int("BF2023PurchaseDollarKey", SAVED(BF2023PurchaseScore), Absent::Fixed),
    Text("BF2023RewardGetLevelKey", TEXT(BF2023RewardGetLevel), Absent::Fixed),
    Text("FesitivalPurchasedFlagKey", TEXT(FesitivalPurchasedFlag), Absent::Fixed),
    Text("CurSignKey", TEXT(CurSignKey), Absent::Fixed),
    Text("FestivalExchangeShopItemFlag", TEXT(ShopItemBuyTimeFlag), Absent::Fixed),
    Text("ShopItemBuyCountFlag", TEXT(ShopItemBuyCountFlag), Absent::Fixed),
    Int("WeatherDeliveryGuideInfoKey", SAVED(WeatherDeliveryGuideInfo), Absent::Fixed),
    Special(Kind::RenterStar),
    Special(Kind::SceneObjFindFlag),
    Special(Kind::MissionItemProgress),
    Special(Kind::SyncStamps),
    Text("AllRefreshedMissionIdsKey", TEXT(AllRefreshedDailyMissionIds), Absent::Fixed),
    Text("AllInProgressMissionIdsKey", TEXT(AllInProgressMissionIds), Absent::Fixed),
    Int("TeachMissionId", SAVED(TeachMissionId), Absent::Fixed),
    Int("TotalRefreshCount", SAVED(TotalRefreshCount), Absent::Fixed),
    Int("LastRefreshDays", SAVED(LastRefreshTaskDays), Absent::Fixed),
    Special(Kind::BuildingMissions),
    Text("CurFacePuzzleKeyKey", TEXT(CurFacePuzzleKey), Absent::Fixed),
    Int("FacePuzzleKeyKey", SAVED(FacePuzzleKey), Absent::Fixed),
    Int("FacePuzzleBonusKey", SAVED(FacePuzzleBonus), Absent::Fixed),
    Int("FacePuzzleBonusEarnedKey", SAVED(FacePuzzleBonusEarned), Absent::Fixed),
    Int("FacePuzzleLevelIndexKey", SAVED(FacePuzzleLevelIndex), Absent::Fixed),
    Text("FacePuzzleRoleOrganPairsKey", TEXT(FacePuzzleRoleOrganPairs), Absent::Fixed),
    Int("FacePuzzleIsFirstKey", SAVED(FacePuzzleIsFirst), Absent::Fixed, 1),
    Int("CommonUpgradeValKey", SAVED(CommonUpgradeVal), Absent::Fixed),
    Text("ActivityPurchasedFlagKey", TEXT(ActivityOfferFlag), Absent::Fixed),
    Text("LastActivityKeyKey", TEXT(LastActivityKey), Absent::Fixed),
    Int("FacePuzzleTemplateIndexKey", SAVED(FacePuzzleLevelTemplateIndex), Absent::Fixed, -1),
    Int("FacePuzzleStructureIndexKey", SAVED(FacePuzzleLevelStructureIndex), Absent::Fixed),
    Int("CollectionCardLastActivityIDKey", SAVED(CollectionCardLastActivityID), Absent::Fixed, -1),
    Text("CollectionCardFragmentListKey", TEXT(CollectionCardFragmentList), Absent::Fixed),
    Text("CollectionCardRewardGetListKey", TEXT(CollectionCardRewardGetList), Absent::Fixed),
    Int("CollectionCardSystemExchangePointKey", SAVED(CollectionCardSystemExchangePoint),
        Absent::Fixed),
    Text("CollectionCardShopAdsLimitDataKey", TEXT(CollectionCardShopAdsLimitData), Absent::Fixed),
    Text("CollectionCardShopRechargeLimitDataKey", TEXT(CollectionCardShopRechargeLimitData),
         Absent::Fixed),
    Int("CollectionCardADSFreeGetDataGNDatakey", SAVED(CollectionCardADSFreeGetData_GN),
        Absent::Fixed),
};

#undef SAVED
#undef TEXT

constexpr std::string_view kInProgressList = "InProgessList";  // spelt so since the first build
constexpr std::string_view kConsumption = "TotalConsumptionInDollarKey";

const Json& Required(const Json& object, std::string_view name) {
  const Json* member = object.Find(name);
  if (!member) throw JsonError(Concat("missing ", name));
  return *member;
}

int ReadInt(const Json& member, std::string_view name) {
  if (!member.IsInteger()) throw JsonError(Concat(name, " is not an integer"));
  return static_cast<int>(static_cast<uint32_t>(member.AsInt64()));  // keeps the low 32 bits
}

std::string ReadText(const Json& member, std::string_view name) {
  if (!member.IsString()) throw JsonError(Concat(name, " is not a string"));
  return member.AsString();
}

void ReadMap(const Json& object, std::string_view prefix, const std::vector<int>& ids, int absent,
             OrderedMap<int, int>& map) {
  map.clear();
  for (const int id : ids) {
    const std::string name = Concat(prefix, id);
    const Json* member = object.Find(name);
    map[id] = member ? ReadInt(*member, name) : absent;
  }
}

void WriteMap(std::vector<Json::Member>& object, std::string_view prefix,
              const OrderedMap<int, int>& map) {
  for (const auto& [id, value] : map) object.emplace_back(Concat(prefix, id), value);
}

std::vector<int> RechargeIds() {
  std::vector<int> ids;
  for (const RechargeRow row : RechargeReps()) ids.push_back(row.Id());
  return ids;
}

std::vector<int> ProfessionIds() {
  std::vector<int> ids;
  for (const ProfessionRow row : ProfessionReps()) ids.push_back(row.Id());
  return ids;
}

constexpr int kSceneObjTypes[] = {1, 2, 3};

// The activity missions in progress: a JSON array of ids.
std::vector<int> ActivityMissionIds(const std::string& text) {
  std::vector<int> ids;
  if (text.empty()) return ids;
  const std::optional<Json> list = Json::TryParse(text);
  if (!list || !list->IsArray()) throw JsonError("AProgressMission is not a JSON array");
  for (const Json& id : list->Items()) ids.push_back(ReadInt(id, "AProgressMission"));
  return ids;
}

bool BackpackHoldsFurniture(int furniture_id) {
  return BackpackLocalData::GetBackpackFurnitureCountByID(furniture_id) > 0;
}

}  // namespace

Json BuildingMissionServerData::WriteData() const {
  return Json::Object({{"MissionID", MissionID},
                       {"State", State},
                       {"BeginPartyTime", BeginPartyTime},
                       {"ActKey", CloudActivityKey}});
}

void BuildingMissionServerData::ParseGameData(const Json& json) {
  MissionID = ReadInt(Required(json, "MissionID"), "MissionID");
  State = ReadInt(Required(json, "State"), "State");
  const Json* party = json.Find("BeginPartyTime");
  if (party && !party->IsInteger()) throw JsonError("BeginPartyTime is not an integer");
  BeginPartyTime = party ? party->AsInt64() : 0;
  const Json* key = json.Find("ActKey");
  CloudActivityKey = key ? ReadText(*key, "ActKey") : "";
}

int GameData::Int(std::string_view member) const {
  const auto found = Ints.find(member);
  return found == Ints.end() ? 0 : found->second;
}

const std::string& GameData::Text(std::string_view member) const {
  static const std::string none;
  const auto found = Texts.find(member);
  return found == Texts.end() ? none : found->second;
}

GameData FillGameData() {
  GameData data;
  data.SceneData.FillSaveData();
  data.LastUploadTime = TimeManager::Instance().GetServerDateTime().ToBinary();
  for (const Row& row : kRows) {
    if (row.kind == Kind::Int) data.Ints[std::string(row.member)] = row.local_int();
    if (row.kind == Kind::Text) data.Texts[std::string(row.member)] = row.local_text();
  }
  data.Ints[GetBonusKey()] = FestivalBonusState();
  data.TotalConsumptionInDollar = TotalConsumptionInDollar();
  for (const int id : RechargeIds()) {
    data.RechargeCloseClockDic[id] = GetRechargeCloseClock(id);
    data.RechargeLockDic[id] = GetRechargeLock(id);
  }
  for (const int id : ProfessionIds()) {
    data.RenterStarDic[id] = GetStarNumByRenterType(static_cast<RenterType>(id));
  }
  for (const int type : kSceneObjTypes) data.SceneObjFindFlagDic[type] = GetSceneObjFindFlag(type);
  for (const int id : ActivityMissionIds(ActivityInProgressMissionData())) {
    data.MissionItemProgressDic[id] = GetMissionProgress(id);
  }
  // TODO(BuildingMissionManager): one record for each decoration mission in progress, in its order.
  return data;
}

std::string WriteGameData(const GameData& data) {
  std::vector<Json::Member> object;
  object.emplace_back("LastUploadTime", data.LastUploadTime);
  data.SceneData.OnGetGameData(object);
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Int:
        object.emplace_back(std::string(row.member), data.Int(row.member));
        break;
      case Kind::Text:
        object.emplace_back(std::string(row.member), data.Text(row.member));
        break;
      case Kind::FestivalBonus: {
        // Named from this build's festival table.
        const std::string bonus = GetBonusKey();
        object.emplace_back(bonus, data.Int(bonus));
        break;
      }
      case Kind::RechargeCloseClock:
        WriteMap(object, "RechargeCloseClock", data.RechargeCloseClockDic);
        break;
      case Kind::RechargeLock:
        WriteMap(object, "RechargeLock", data.RechargeLockDic);
        break;
      case Kind::TotalConsumptionInDollar:
        object.emplace_back(std::string(kConsumption), data.TotalConsumptionInDollar);
        break;
      case Kind::RenterStar:
        WriteMap(object, "RenterStar", data.RenterStarDic);
        break;
      case Kind::SceneObjFindFlag:
        WriteMap(object, "SceneObjFindFlag", data.SceneObjFindFlagDic);
        break;
      case Kind::MissionItemProgress:
        WriteMap(object, "AMissionItemP", data.MissionItemProgressDic);
        break;
      case Kind::SyncStamps: {
        Json stamps = Json::Object();
        WriteServerSaveTime(stamps);
        for (const auto& member : stamps.Members()) object.push_back(member);
        break;
      }
      case Kind::BuildingMissions: {
        std::vector<Json> missions;
        for (const BuildingMissionServerData& mission : data.InProgressBuildingMissionList) {
          missions.push_back(mission.WriteData());
        }
        object.emplace_back(std::string(kInProgressList), Json::Array(std::move(missions)).Dump());
        break;
      }
    }
  }
  return Json::Object(std::move(object)).Dump();
}

void ParseGameData(std::string_view text, GameData& copy) {
  const std::optional<Json> parsed = Json::TryParse(text);
  if (!parsed || !parsed->IsObject()) throw JsonError("the archive is not a JSON object");
  const Json& object = *parsed;
  const Json& upload = Required(object, "LastUploadTime");
  if (!upload.IsInteger()) throw JsonError("LastUploadTime is not an integer");
  copy.LastUploadTime = upload.AsInt64();
  copy.SceneData.ParseGameData(object);

  const auto read_int = [&](std::string_view name, Absent absent, int fixed, int local) {
    if (const Json* member = object.Find(name)) {
      copy.Ints[std::string(name)] = ReadInt(*member, name);
      return;
    }
    switch (absent) {
      case Absent::Required:
        throw JsonError(Concat("missing ", name));
      case Absent::Unchanged:
        copy.Ints.try_emplace(std::string(name), 0);
        return;
      case Absent::Local:
        copy.Ints[std::string(name)] = local;
        return;
      case Absent::Fixed:
        copy.Ints[std::string(name)] = fixed;
        return;
    }
  };
  for (const Row& row : kRows) {
    switch (row.kind) {
      case Kind::Int: {
        int local = row.absent == Absent::Local ? row.local_int() : 0;
        // Two rows whose stand-in is not the saved value.
        if (row.member == "BuildingSystemCartoonInfo") local = BackpackHoldsFurniture(1) ? 0 : 1;
        if (row.member == "LastLoginTimeClock") {
          local = DateUtil::GetTimeStamp_Second(TimeManager::Instance().GetServerDateTime());
        }
        read_int(row.member, row.absent, row.fixed, local);
        break;
      }
      case Kind::Text:
        if (const Json* member = object.Find(row.member)) {
          copy.Texts[std::string(row.member)] = ReadText(*member, row.member);
        } else {
          copy.Texts[std::string(row.member)] =
              row.absent == Absent::Local ? row.local_text() : std::string(row.fixed_text);
        }
        break;
      case Kind::FestivalBonus:
        // A value saved under another festival's flag is not this festival's.
        read_int(GetBonusKey(), Absent::Local, 0, FestivalBonusState());
        break;
      case Kind::RechargeCloseClock:
        ReadMap(object, "RechargeCloseClock", RechargeIds(), -1, copy.RechargeCloseClockDic);
        break;
      case Kind::RechargeLock:
        ReadMap(object, "RechargeLock", RechargeIds(), 0, copy.RechargeLockDic);
        break;
      case Kind::TotalConsumptionInDollar: {
        const Json* spent = object.Find(kConsumption);
        if (spent && !spent->IsNumber())
          throw JsonError("TotalConsumptionInDollarKey is not a number");
        copy.TotalConsumptionInDollar = spent ? static_cast<float>(spent->AsDouble()) : 0;
        break;
      }
      case Kind::RenterStar:
        ReadMap(object, "RenterStar", ProfessionIds(), 1, copy.RenterStarDic);
        break;
      case Kind::SceneObjFindFlag:
        ReadMap(object, "SceneObjFindFlag", {std::begin(kSceneObjTypes), std::end(kSceneObjTypes)},
                0, copy.SceneObjFindFlagDic);
        break;
      case Kind::MissionItemProgress:
        ReadMap(object, "AMissionItemP", ActivityMissionIds(copy.Text("AProgressMission")), 0,
                copy.MissionItemProgressDic);
        break;
      case Kind::SyncStamps:
        break;  // read by the load, once the whole archive has been read
      case Kind::BuildingMissions: {
        copy.InProgressBuildingMissionList.clear();
        const Json* list = object.Find(kInProgressList);
        if (!list) break;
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

}  // namespace doorstep
