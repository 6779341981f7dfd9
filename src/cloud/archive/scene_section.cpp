#include "cloud/archive/scene_section.h"

#include "facilities/public/public_service_data.h"
#include "facilities/registry/facility_data.h"
#include "platform/base/strings.h"
#include "platform/storage/saved.h"
#include "rooms/room_furniture_data.h"
#include "rooms/tenants/renter_data.h"
#include "save/scene/landmarks.h"
#include "save/scene/power.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "tables/big_scene.h"
#include "tables/room.h"

namespace doorstep {
namespace {

constexpr int kFirstRenterType = 1001;
constexpr int kLastRenterType = 1080;
constexpr int kWaterRoom = 6;
constexpr int kElectricRoom = 7;

const Json& Required(const Json& object, std::string_view name) {
  const Json* member = object.Find(name);
  if (!member) throw JsonError(Concat("missing ", name));
  return *member;
}

int ReadInt(const Json& member, std::string_view name) {
  if (!member.IsInteger()) throw JsonError(Concat(name, " is not an integer"));
  return static_cast<int>(static_cast<uint32_t>(member.AsInt64()));  // keeps the low 32 bits
}

std::string ReadString(const Json& member, std::string_view name) {
  if (!member.IsString()) throw JsonError(Concat(name, " is not a string"));
  return member.AsString();
}

// A list travels as the text of a JSON array inside a JSON string.
std::string ListText(const std::vector<Json>& items) { return Json::Array(items).Dump(); }

std::vector<Json> ReadList(const Json& member, std::string_view name) {
  const std::optional<Json> items = Json::TryParse(ReadString(member, name));
  if (!items || !items->IsArray()) throw JsonError(Concat(name, " is not a JSON array"));
  return items->Items();
}

std::string StoredText(const std::string& key) { return SavedString(key)(); }

}  // namespace

DistrictSection::DistrictSection(int scene_id)
    : SceneId(scene_id),
      Coin(GameDataManager::GetDefaultCoin(scene_id)),
      LockZoneID(CommonSceneData::GetFirstZoneIdForScene(scene_id)) {}

void DistrictSection::FillSaveData() {
  using namespace CommonSceneData;
  Coin = GameDataManager::GetCoin(SceneId);
  ExchangeCoinTime = GameDataManager::GetExchangeCoinTime(SceneId);
  ExchangeCoinDailyCount = GameDataManager::GetExchangeCoinDailyCount(SceneId);
  LockZoneID = GetSceneOpenedZoneIdBySceneId(SceneId);
  const int water = GetWaterRoomID(SceneId);
  WaterFurnitureInfo = water > 0 ? GetRoomFurnitureInfo(water) : "";
  const int electric = GetElectricRoomID(SceneId);
  if (SceneId == 2) {
    ElectricFurnitureInfo = GetPowerSystemPropertyInfo(2);
  } else {
    ElectricFurnitureInfo = electric > 0 ? GetRoomFurnitureInfo(electric) : "";
  }
  Mission = StoredText(GetMissionSaveKey(SceneId));
  MaxMissionId = SavedInt(GetMaxMissionIdSaveKey(SceneId), -1)();

  RenterZhaomuCountDic.clear();
  for (int type = kFirstRenterType; type <= kLastRenterType; ++type) {
    RenterZhaomuCountDic[type] = GetZhaoMuTotalNum(static_cast<RenterType>(type), SceneId);
  }
  ZoneMaxOccupancyRateDic.clear();
  FacilityList.clear();
  PublicServiceList.clear();
  LandMarkList.clear();
  if (const BigSceneRow district = BigSceneReps().GetByPK(SceneId)) {
    for (const int zone : district.ZoneIdList()) {
      ZoneMaxOccupancyRateDic[zone] =
          static_cast<int>(GameDataManager::GetOccupancyRate(SceneId, zone) * 100);
    }
    for (const int slot : district.LandMarkSlotIdList()) {
      LandMarkList.push_back(
          Json::Object({{"SoltId", slot},
                        {"LandMarkCfgId", GetLandMarkSlotBuildInfo(SceneId, slot)},
                        {"CoinCount", GetLandMarkCoin(SceneId, slot)}}));
    }
  }
  for (const FacilityData& facility : FacilityData::FillScene(SceneId)) {
    FacilityList.push_back(facility.WriteData());
  }
  for (const PublicServiceData& service : PublicServiceData::FillScene(SceneId)) {
    PublicServiceList.push_back(service.WriteData());
  }
  // TODO(TreeHoleData): the district's finished talks, one record each.
  TreeHoleList.clear();

  RenterList.clear();
  RoomFurnitureList.clear();
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != SceneId) continue;
    for (int bed = 0; bed < room.RenterLimit(); ++bed) {
      RenterData renter;
      renter.record.rent_room_id = room.Id();
      renter.record.room_index = bed;
      renter.record.GetRenterInfo(SceneId);
      if (renter.record.unique_id > 0) RenterList.push_back(renter.WriteData());
    }
    if (room.RoomType() == kWaterRoom || room.RoomType() == kElectricRoom) continue;
    if (GetBuildEndTime(SceneId, room.Id()) == 0) continue;
    RoomFurnitureData record;
    record.FillSaveData(SceneId, room.Id());
    RoomFurnitureList.push_back(record.WriteData());
  }
}

void DistrictSection::OnGetGameData(std::vector<Json::Member>& object) const {
  object.emplace_back("Coin", Coin);
  object.emplace_back("ExchangeTime", ExchangeCoinTime);
  object.emplace_back("ExchangeDailyCoun", ExchangeCoinDailyCount);  // spelt so since the first
  object.emplace_back("LockZoneID", LockZoneID);
  // Texts that were never filled go as empty texts: a null would not read back.
  object.emplace_back("WaterFurniture", WaterFurnitureInfo);
  object.emplace_back("ElectricFurniture", ElectricFurnitureInfo);
  for (const auto& [type, total] : RenterZhaomuCountDic) {
    object.emplace_back(Concat("ZhaomuCount", type), total);
  }
  for (const auto& [zone, rate] : ZoneMaxOccupancyRateDic) {
    object.emplace_back(Concat("OccupancyRate", zone), rate);
  }
  object.emplace_back("Mission", Mission);
  object.emplace_back("MaxMissionId", MaxMissionId);
  object.emplace_back("FacilityInfo", ListText(FacilityList));
  object.emplace_back("LandMarkInfo", ListText(LandMarkList));
  object.emplace_back("PublicServiceInfo", ListText(PublicServiceList));
  object.emplace_back("TreeHoleInfo", ListText(TreeHoleList));
  object.emplace_back("RenterData", ListText(RenterList));
  object.emplace_back("RoomFurniture", ListText(RoomFurnitureList));
}

void DistrictSection::ParseGameData(const Json& object) {
  const Json& coin = Required(object, "Coin");
  if (!coin.IsNumber()) throw JsonError("Coin is not a number");
  Coin = static_cast<float>(coin.AsDouble());
  if (const Json* time = object.Find("ExchangeTime"))
    ExchangeCoinTime = ReadInt(*time, "ExchangeTime");
  if (const Json* count = object.Find("ExchangeDailyCoun")) {
    ExchangeCoinDailyCount = ReadInt(*count, "ExchangeDailyCoun");
  }
  LockZoneID = ReadInt(Required(object, "LockZoneID"), "LockZoneID");
  if (LockZoneID == 0) LockZoneID = CommonSceneData::GetFirstZoneIdForScene(SceneId);
  Mission = ReadString(Required(object, "Mission"), "Mission");
  const Json* max_mission = object.Find("MaxMissionId");
  MaxMissionId = max_mission ? ReadInt(*max_mission, "MaxMissionId") : -1;
  if (const Json* water = object.Find("WaterFurniture")) {
    WaterFurnitureInfo = ReadString(*water, "WaterFurniture");
  }
  if (const Json* electric = object.Find("ElectricFurniture")) {
    ElectricFurnitureInfo = ReadString(*electric, "ElectricFurniture");
  }
  RenterZhaomuCountDic.clear();
  for (int type = kFirstRenterType; type <= kLastRenterType; ++type) {
    const std::string name = Concat("ZhaomuCount", type);
    if (const Json* total = object.Find(name)) RenterZhaomuCountDic[type] = ReadInt(*total, name);
  }
  ZoneMaxOccupancyRateDic.clear();
  if (const BigSceneRow district = BigSceneReps().GetByPK(SceneId)) {
    for (const int zone : district.ZoneIdList()) {
      const std::string name = Concat("OccupancyRate", zone);
      if (const Json* rate = object.Find(name))
        ZoneMaxOccupancyRateDic[zone] = ReadInt(*rate, name);
    }
  }
  FacilityList = ReadList(Required(object, "FacilityInfo"), "FacilityInfo");
  LandMarkList.clear();
  if (const Json* landmarks = object.Find("LandMarkInfo")) {
    LandMarkList = ReadList(*landmarks, "LandMarkInfo");
  }
  PublicServiceList = ReadList(Required(object, "PublicServiceInfo"), "PublicServiceInfo");
  TreeHoleList = ReadList(Required(object, "TreeHoleInfo"), "TreeHoleInfo");
  RenterList = ReadList(Required(object, "RenterData"), "RenterData");
  RoomFurnitureList = ReadList(Required(object, "RoomFurniture"), "RoomFurniture");
}

}  // namespace doorstep
