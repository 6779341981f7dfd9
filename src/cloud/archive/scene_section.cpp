/*
 * Moves one district's progress between the saved game, a section in memory and the flat members
 * of the archive's JSON object. On upload, FillSaveData must run first to read the saved game into
 * the fields, and OnGetGameData then appends those fields to the caller's member list. On
 * download, ParseGameData reads the same member names back into the fields; it does not touch the
 * saved game. SceneId ties the steps together, since it picks the saved values, the rooms and the
 * table rows they use. Features add members of their own beside the section's, so both directions
 * deal with them last.
 */
#include "cloud/archive/scene_section.h"

#include <algorithm>
#include <cmath>

#include "cloud/archive/tree_hole_data.h"
#include "core/framework/feature.h"
#include "facilities/public/public_service_data.h"
#include "facilities/registry/facility_data.h"
#include "platform/base/fault.h"
#include "platform/base/strings.h"
#include "platform/storage/saved.h"
#include "rooms/tenants/renter_data.h"
#include "save/records/archive_json.h"
#include "save/records/balance_rules.h"
#include "save/scene/landmarks.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "tables/big_scene.h"
#include "tables/room.h"

namespace doorstep {
namespace {

using namespace ArchiveJson;

std::string StoredText(const std::string& key) { return SavedString(key)(); }

}  // namespace

// A new section starts with the district's default coins and first zone, and with what the
// features give for a default Json. Some of these starting values outlive a download, because
// ParseGameData leaves certain fields alone when their member is missing.
DistrictSection::DistrictSection(int scene_id)
    : SceneId(scene_id),
      Coin(GameDataManager::GetDefaultCoin(scene_id)),
      LockZoneID(CommonSceneData::GetFirstZoneIdForScene(scene_id)),
      FeatureSections(ParseFeatureArchive(scene_id, Json())) {}

void DistrictSection::FillSaveData() {
  using namespace CommonSceneData;
  Coin = GameDataManager::GetCoin(SceneId);
  ExchangeCoinTime = GameDataManager::GetExchangeCoinTime(SceneId);
  ExchangeCoinDailyCount = GameDataManager::GetExchangeCoinDailyCount(SceneId);
  LockZoneID = GetSceneOpenedZoneIdBySceneId(SceneId);
  WaterFurnitureInfo = GetWaterFurnitureInfo();
  ElectricFurnitureInfo = GetElectricFurnitureInfo();
  Mission = StoredText(GetMissionSaveKey(SceneId));
  // The fallback of -1 is the same value ParseGameData uses when the archive has no such member,
  // so both paths agree on it.
  MaxMissionId = SavedInt(GetMaxMissionIdSaveKey(SceneId), -1)();
  RenterZhaomuCountDic.clear();
  // Both ends are included, and a type with a total of zero still gets an entry and so a member in
  // the archive.
  for (int type = kFirstRenterType; type <= kLastRenterType; ++type) {
    RenterZhaomuCountDic[type] = GetZhaoMuTotalNum(static_cast<RenterType>(type), SceneId);
  }
  FillZoneMaxOccupancyRateDic();
  FillFacilitySaveData();
  FillPublicServiceSaveData();
  FillTreeHoleListData();
  FillRenterListData();
  FillLandMarkSaveData();
  FeatureSections = WriteFeatureArchive(SceneId);
}

std::string DistrictSection::GetWaterFurnitureInfo() const {
  const int water = CommonSceneData::GetWaterRoomID(SceneId);
  return water > 0 ? CommonSceneData::GetRoomFurnitureInfo(water) : "";
}

// Where a district has a power plant in place of an electric room, the plant's section writes its
// state under this member.
std::string DistrictSection::GetElectricFurnitureInfo() const {
  const int electric = CommonSceneData::GetElectricRoomID(SceneId);
  return electric > 0 ? CommonSceneData::GetRoomFurnitureInfo(electric) : "";
}

void DistrictSection::FillZoneMaxOccupancyRateDic() {
  ZoneMaxOccupancyRateDic.clear();
  const BigSceneRow district = BigSceneReps().GetByPK(SceneId);
  // A district without a table row ends up with no rates, since the map is already cleared.
  if (!district) return;
  for (const int zone : district.ZoneIdList()) {
    // A share from 0 to 1; a spoilt one goes up as none.
    const float rate = GameDataManager::GetOccupancyRate(SceneId, zone);
    // The share becomes a whole percentage, cut down and not rounded: 0.758 gives 75, 1.7 is
    // clamped to 1 and gives 100, -0.2 gives 0. The finite check has to come before the cast,
    // because clamp lets a NaN through and converting that to int is undefined. An infinite rate
    // therefore gives 0, not 100.
    ZoneMaxOccupancyRateDic[zone] =
        std::isfinite(rate) ? static_cast<int>(std::clamp(rate, 0.f, 1.f) * 100) : 0;
  }
}

void DistrictSection::FillFacilitySaveData() {
  FacilityList.clear();
  for (const FacilityData& facility : FacilityData::FillScene(SceneId)) {
    FacilityList.push_back(facility.WriteData());
  }
}

void DistrictSection::FillPublicServiceSaveData() {
  PublicServiceList.clear();
  for (const PublicServiceData& service : PublicServiceData::FillScene(SceneId)) {
    PublicServiceList.push_back(service.WriteData());
  }
}

void DistrictSection::FillTreeHoleListData() {
  TreeHoleList.clear();
  for (const TreeHoleData& talk : TreeHoleData::FillScene(SceneId)) {
    TreeHoleList.push_back(talk.WriteData());
  }
}

void DistrictSection::FillRenterListData() {
  RenterList.clear();
  // Walks the whole room table and tries each bed index from 0 up to, but not including, the
  // room's limit.
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != SceneId) continue;
    for (int bed = 0; bed < room.RenterLimit(); ++bed) {
      // A fresh record for each bed, so nothing read for one bed can show up in the next.
      RenterData renter;
      renter.record.rent_room_id = room.Id();
      renter.record.room_index = bed;
      // The room and bed must be set before this call, as they tell the record which renter to
      // look up.
      renter.record.GetRenterInfo(SceneId);
      // A bed whose record has no positive unique id is left out, so the list can be shorter than
      // the number of beds.
      if (renter.record.unique_id > 0) RenterList.push_back(renter.WriteData());
    }
  }
}

// Every landmark slot of the district, empty ones too.
void DistrictSection::FillLandMarkSaveData() {
  LandMarkList.clear();
  const BigSceneRow district = BigSceneReps().GetByPK(SceneId);
  if (!district) return;
  for (const int slot : district.LandMarkSlotIdList()) {
    // The spelling of "SoltId" is part of the stored format; correcting it here would break the
    // match with archives already written.
    LandMarkList.push_back(
        Json::Object({{"SoltId", slot},
                      {"LandMarkCfgId", CommonSceneData::GetLandMarkSlotBuildInfo(SceneId, slot)},
                      {"CoinCount", CommonSceneData::GetLandMarkCoin(SceneId, slot)}}));
  }
}

void DistrictSection::OnGetGameData(std::vector<Json::Member>& object) const {
  object.emplace_back(DataCoinKey, Coin);
  object.emplace_back(ExchangeCoinTimeKey, ExchangeCoinTime);
  object.emplace_back(ExchangeCoinDailyCountKey, ExchangeCoinDailyCount);
  object.emplace_back(DataLockZoneIDKey, LockZoneID);
  // Texts that were never filled go as empty texts: a null would not read back.
  object.emplace_back(DataWaterFurnitureInfoKey, WaterFurnitureInfo);
  object.emplace_back(DataElectricFurnitureInfoKey, ElectricFurnitureInfo);
  // Maps are flattened into one member per entry, named by the key followed by the number. A rate
  // of 75 for zone 12 becomes a member whose name ends in 12 and whose value is 75.
  for (const auto& [type, total] : RenterZhaomuCountDic) {
    object.emplace_back(Concat(DataRenterZhaomuCountKey, type), total);
  }
  for (const auto& [zone, rate] : ZoneMaxOccupancyRateDic) {
    object.emplace_back(Concat(DataZoneMaxOccupancyRateKey, zone), rate);
  }
  object.emplace_back(DataMissionKey, Mission);
  object.emplace_back(DataMaxMissionIdKey, MaxMissionId);
  object.emplace_back(DataFacilityInfoKey, ListText(FacilityList));
  object.emplace_back(DataLandMarkInfoKey, ListText(LandMarkList));
  object.emplace_back(DataPublicServiceInfoKey, ListText(PublicServiceList));
  object.emplace_back(DataTreeHoleInfoKey, ListText(TreeHoleList));
  object.emplace_back(DataRenterDataKey, ListText(RenterList));
  if (!FeatureSections.IsObject()) return;
  for (const auto& [feature, section] : FeatureSections.Members()) {
    // A null section is passed over silently, while any other non-object is reported and skipped.
    if (section.IsNull()) continue;
    if (!section.IsObject()) {
      Fault("The archive section of {} is not an object", feature);
      continue;
    }
    for (const auto& [name, value] : section.Members()) {
      // The search covers the caller's earlier members too. A feature's value replaces a member of
      // the same name in place, so no name is added twice and a later feature wins over an earlier
      // one. This is how a power plant's state takes the place of the empty electric text appended
      // above.
      const auto same = std::ranges::find(object, name, &Json::Member::first);
      if (same != object.end()) {
        same->second = value;
      } else {
        object.emplace_back(name, value);
      }
    }
  }
}

// Missing optional members are handled in different ways: the exchange values and furniture texts
// keep what the section held, MaxMissionId falls back to -1, and the maps and landmarks become
// empty. Fields are assigned as they are read, so an exception partway leaves the earlier ones
// changed.
void DistrictSection::ParseGameData(const Json& object) {
  Coin = BalanceRules::ReadCoins(Required(object, DataCoinKey), DataCoinKey);
  if (const Json* time = object.Find(ExchangeCoinTimeKey)) {
    ExchangeCoinTime = ReadInt(*time, ExchangeCoinTimeKey);
  }
  if (const Json* count = object.Find(ExchangeCoinDailyCountKey)) {
    ExchangeCoinDailyCount = ReadInt(*count, ExchangeCoinDailyCountKey);
  }
  LockZoneID = ReadInt(Required(object, DataLockZoneIDKey), DataLockZoneIDKey);
  // Zero stands for no zone, so it is replaced by the district's first one, as in a new section.
  if (LockZoneID == 0) LockZoneID = CommonSceneData::GetFirstZoneIdForScene(SceneId);
  Mission = ReadText(Required(object, DataMissionKey), DataMissionKey);
  const Json* max_mission = object.Find(DataMaxMissionIdKey);
  MaxMissionId = max_mission ? ReadInt(*max_mission, DataMaxMissionIdKey) : -1;
  if (const Json* water = object.Find(DataWaterFurnitureInfoKey)) {
    WaterFurnitureInfo = ReadText(*water, DataWaterFurnitureInfoKey);
  }
  const Json* electric = object.Find(DataElectricFurnitureInfoKey);
  // Without an electric room this member can hold a power plant's state, so it is not read as
  // furniture text here; the feature parsing below still receives it.
  if (electric && CommonSceneData::GetElectricRoomID(SceneId) > 0) {
    ElectricFurnitureInfo = ReadText(*electric, DataElectricFurnitureInfoKey);
  }
  RenterZhaomuCountDic.clear();
  for (int type = kFirstRenterType; type <= kLastRenterType; ++type) {
    const std::string name = Concat(DataRenterZhaomuCountKey, type);
    if (const Json* total = object.Find(name)) RenterZhaomuCountDic[type] = ReadInt(*total, name);
  }
  ZoneMaxOccupancyRateDic.clear();
  if (const BigSceneRow district = BigSceneReps().GetByPK(SceneId)) {
    // Only zones listed in the district's table row are looked up, so rates archived for other
    // zones are dropped.
    for (const int zone : district.ZoneIdList()) {
      const std::string name = Concat(DataZoneMaxOccupancyRateKey, zone);
      if (const Json* rate = object.Find(name)) {
        ZoneMaxOccupancyRateDic[zone] = ReadInt(*rate, name);
      }
    }
  }
  FacilityList = ReadList(Required(object, DataFacilityInfoKey), DataFacilityInfoKey);
  LandMarkList.clear();
  if (const Json* landmarks = object.Find(DataLandMarkInfoKey)) {
    LandMarkList = ReadList(*landmarks, DataLandMarkInfoKey);
  }
  PublicServiceList =
      ReadList(Required(object, DataPublicServiceInfoKey), DataPublicServiceInfoKey);
  TreeHoleList = ReadList(Required(object, DataTreeHoleInfoKey), DataTreeHoleInfoKey);
  RenterList = ReadList(Required(object, DataRenterDataKey), DataRenterDataKey);
  // Features get the whole object because their members were merged in beside the section's own,
  // with no wrapper to find them by.
  FeatureSections = ParseFeatureArchive(SceneId, object);
}

}  // namespace doorstep
