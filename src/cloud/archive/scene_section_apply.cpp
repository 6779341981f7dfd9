// Writing a downloaded district back into the saved game, one part a frame, and then the features'
// sections. What the section lists replaces the district's plots, amenities, tenants and landmarks
// whole; ids that are not of this district are passed over, so a copy can never write into another
// district's keys.
#include <set>

#include "cloud/archive/scene_section.h"
#include "cloud/archive/tree_hole_data.h"
#include "core/framework/feature.h"
#include "facilities/public/public_service_data.h"
#include "facilities/registry/facility_data.h"
#include "platform/base/strings.h"
#include "platform/storage/saved.h"
#include "rooms/tenants/renter_data.h"
#include "save/scene/landmarks.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "settings/settings_panel.h"
#include "tables/big_scene.h"
#include "tables/room.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// An id with no row in the table gives false, just as a room of another district does, so the
// caller needs no lookup of its own.
bool IsRoomOf(int scene_id, int room_id) {
  const RoomRow room = RoomReps().GetByPK(room_id);
  return room && room.Scene() == scene_id;
}

// A district without a row has no slots, so ApplyFacilities then keeps none of the copy's records.
std::set<int> FacilitySlotsOf(const BigSceneRow& district) {
  if (!district) return {};
  const auto slots = district.FacilitySlotIdList();
  return {slots.begin(), slots.end()};
}

}  // namespace

// Values are set one by one, not cleared first: a career or zone that the copy does not list keeps
// its local figure. The tables choose which ids are asked for, so an id that only the copy knows
// is never written.
void DistrictSection::ApplyValues() const {
  using namespace CommonSceneData;
  GameDataManager::SetCoin(SceneId, Coin);
  GameDataManager::SetExchangeCoinTime(SceneId, ExchangeCoinTime);
  GameDataManager::SetExchangeCoinDailyCount(SceneId, ExchangeCoinDailyCount);
  SaveSceneOpenedZoneId(SceneId, LockZoneID);
  // An empty record keeps the local one: the furniture save never stores an empty text.
  const int water = GetWaterRoomID(SceneId);
  if (water > 0 && !WaterFurnitureInfo.empty()) SaveRoomFurnitureInfo(water, WaterFurnitureInfo);
  const int electric = GetElectricRoomID(SceneId);
  if (electric > 0 && !ElectricFurnitureInfo.empty()) {
    SaveRoomFurnitureInfo(electric, ElectricFurnitureInfo);
  }
  SavedString(GetMissionSaveKey(SceneId)).Set(Mission);
  SavedInt(GetMaxMissionIdSaveKey(SceneId)).Set(MaxMissionId);
  // The range includes both ends, 1001 and 1080; a count under an id outside it is ignored.
  for (int type = kFirstRenterType; type <= kLastRenterType; ++type) {
    if (const int* total = RenterZhaomuCountDic.Find(type)) {
      SetZhaomuTotalNum(SceneId, static_cast<RenterType>(type), *total);
    }
  }
  if (const BigSceneRow district = BigSceneReps().GetByPK(SceneId)) {
    for (const int zone : district.ZoneIdList()) {
      if (const int* rate = ZoneMaxOccupancyRateDic.Find(zone)) {
        // The copy holds whole percents and the saved game a fraction: 85 becomes 0.85. The
        // divisor must stay a float, since dividing by a whole 100 would turn 85 into 0.
        GameDataManager::SaveOccupancyRate(SceneId, zone, *rate / 100.0f);
      }
    }
  }
}

void DistrictSection::ApplyFacilities() const {
  const std::set<int> slots = FacilitySlotsOf(BigSceneReps().GetByPK(SceneId));
  std::vector<FacilityData> records;
  for (const Json& item : FacilityList) {
    FacilityData record;
    record.ParseGameData(item);
    // The slot is known only after the record is parsed, so the test stands here. ApplyScene is
    // still called when no record passes, with an empty list.
    if (slots.contains(record.SlotId)) records.push_back(std::move(record));
  }
  FacilityData::ApplyScene(SceneId, records);
}

void DistrictSection::ApplyPublicServices() const {
  std::vector<PublicServiceData> records;
  for (const Json& item : PublicServiceList) records.emplace_back().ParseGameData(item);
  // The district's own list of plots decides which records count.
  PublicServiceData::ApplyScene(SceneId, records);
}

// Clears first and writes second. The clearing goes by the rooms and beds of the table, not by the
// copy, so a tenant whom the copy no longer has is removed too.
void DistrictSection::ApplyRenters() const {
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != SceneId) continue;
    for (int bed = 0; bed < room.RenterLimit(); ++bed) {
      RenterSpawnData stored;
      stored.rent_room_id = room.Id();
      stored.room_index = bed;
      stored.GetRenterInfo(SceneId);
      // A bed counts as taken only when the lookup by room and bed has given an id above 0.
      if (stored.unique_id > 0) stored.ClearRenterInfo(SceneId);
    }
  }
  for (const Json& item : RenterList) {
    RenterData renter;
    renter.ParseGameData(item);
    // Dropped here are a record without a tenant's id and one whose room belongs to another
    // district or has no row.
    if (renter.record.unique_id > 0 && IsRoomOf(SceneId, renter.record.rent_room_id)) {
      renter.ApplyServerGameData(SceneId);
    }
  }
}

// Every slot of the district is set to 0 before the copy is read, so a slot that the copy leaves
// out ends up empty. Without a row for the district nothing is touched.
void DistrictSection::ApplyLandMarks() const {
  const BigSceneRow district = BigSceneReps().GetByPK(SceneId);
  if (!district) return;
  std::set<int> landmark_slots;
  for (const int slot : district.LandMarkSlotIdList()) {
    CommonSceneData::SetLandMarkSlotBuildInfo(SceneId, slot, 0);
    CommonSceneData::SetLandMarkCoin(SceneId, slot, 0);
    landmark_slots.insert(slot);
  }
  for (const Json& item : LandMarkList) {
    // "SoltId" is the name looked up in the record, and must stay spelt this way. A landmark or
    // coin count that is missing or not an integer is written as 0, and of two records for one
    // slot the later wins.
    const Json* slot = item.Find("SoltId");
    if (!slot || !slot->IsInteger() || !landmark_slots.contains(slot->AsInt())) continue;
    const Json* landmark = item.Find("LandMarkCfgId");
    const Json* coins = item.Find("CoinCount");
    CommonSceneData::SetLandMarkSlotBuildInfo(
        SceneId, slot->AsInt(), landmark && landmark->IsInteger() ? landmark->AsInt() : 0);
    CommonSceneData::SetLandMarkCoin(SceneId, slot->AsInt(),
                                     coins && coins->IsInteger() ? coins->AsInt() : 0);
  }
}

// The routine reads this section again after each wait, so the section must live until the routine
// ends. The saved game holds a mix of old and new parts until then. The features' sections come
// last, when the district's own parts are already in place.
Routine DistrictSection::ApplyServerGameData() const {
  if (SettingsPanelOpen()) {
    const BigSceneRow district = BigSceneReps().GetByPK(SceneId);
    ShowApplyStepInSettings(
        Format(Tr("SettingUI_Warning2"), district ? Tr(district.SceneName()) : ""));
  }
  co_await NextFrame();
  ApplyValues();
  ApplyFacilities();
  co_await NextFrame();
  ApplyPublicServices();
  co_await NextFrame();
  TreeHoleData::ApplyScene(SceneId, TreeHoleList);
  co_await NextFrame();
  ApplyRenters();
  co_await NextFrame();
  ApplyLandMarks();
  ReadFeatureArchive(SceneId, FeatureSections);
}

}  // namespace doorstep
