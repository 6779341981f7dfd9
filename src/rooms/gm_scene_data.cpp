/*
 * Rewrites a district's save so that it stands fully raised, or cleared of its services.
 * OpenZoneId() checks the zone, then runs OpenSceneZone() for its district and each lower one;
 * that raises the balances and goes through rooms, tenants, amenities and shops in turn. Pieces
 * are raised by following the NextLevel links of their own table. The restart comes once, after
 * the last write. LevelUpRoomFast() stands apart: it heeds the prosperity level, updates a live
 * room and does not restart.
 */
#include "rooms/gm_scene_data.h"

#include <algorithm>
#include <vector>

#include "city/prosperity/prosperity_level_manager.h"
#include "cloud/server_data_helper.h"
#include "config/districts.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene_manager.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "rooms/upgradable.h"
#include "save/scene/facilities.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "tables/common_queue_consume.h"
#include "tables/common_queue_employee.h"
#include "tables/facility.h"
#include "tables/facility_furniture.h"
#include "tables/furniture.h"
#include "tables/profession.h"
#include "tables/public_service.h"
#include "tables/public_service_furniture.h"
#include "tables/room.h"

namespace doorstep::GMSceneData {
namespace {

constexpr float kCoins = 90'000'000;
constexpr int kDiamonds = 8991;

constexpr int kTopStage = 2;

// Rooms, amenities and shops keep their pieces in tables of their own.
template <typename Reps>
int TopLevel(Reps reps, int piece) {
  for (int steps = 0; steps < 100; ++steps) {  // A table whose levels loop must not hang us.
    const auto row = reps.GetByPK(piece);
    // Gives 0 for an id without a row, which tells the caller to drop it. For levels 11, 12 and 13
    // linked in that order, 11 and 13 both give 13.
    if (!row || row.NextLevel() == 0) return row ? piece : 0;
    piece = row.NextLevel();
  }
  return piece;
}

// Entries without a row disappear: if 11 tops out at 13 and 99 has no row, "11|99" becomes "13".
template <typename Reps>
std::string TopLevelsIn(Reps reps, const std::string& list) {
  if (list == "null") return list;
  std::vector<std::string> pieces;
  for (const int piece : SplitValidInts(list, '|')) {
    if (const int top = TopLevel(reps, piece)) pieces.push_back(ToString(top));
  }
  return Join(pieces, "|");
}

std::string ListText(const FieldList<int>& ids) {
  std::vector<std::string> pieces;
  for (const int id : ids) pieces.push_back(ToString(id));
  // A record without pieces is written as "null", not as empty text.
  return pieces.empty() ? "null" : Join(pieces, "|");
}

BigSceneRow SceneRow(int scene_id) { return FindDistrict(scene_id); }

// Amenity plots and what each builds, the first pair of a plot winning.
std::vector<std::pair<int, int>> PublicServiceSlots(int scene_id) {
  std::vector<std::pair<int, int>> slots;
  const BigSceneRow scene = SceneRow(scene_id);
  if (!scene) return slots;
  const FieldList<int> pairs = scene.PublicServiceSlotInfoList();
  // The list is flat, plot then amenity: 1, 501, 2, 502, 1, 503 gives (1, 501) and (2, 502). An
  // odd last entry has no partner and is ignored.
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    const bool seen =
        std::ranges::any_of(slots, [&](const auto& s) { return s.first == pairs[i]; });
    if (!seen) slots.emplace_back(pairs[i], pairs[i + 1]);
  }
  return slots;
}

// Resets the same three records that LevelUpAllPublicService() writes: the plot, the pieces and
// the stage. Change the two together.
void UnbuildPublicService(int scene_id, int slot_id, int public_service_id) {
  CommonSceneData::SetSlotBuildInfo(scene_id, slot_id, 0);
  CommonSceneData::SetPublicServiceFurnitureInfo(public_service_id, "null");
  CommonSceneData::SavePublicServiceStageInfo(public_service_id, 0);
}

// Every point that the player buys and every member that the player hires, as many as there can be.
void FillShop(int scene_id, const FacilityRow& facility) {
  const int facility_id = facility.Id();
  for (const int id : facility.ConsumeList()) {
    // Ids of 0 or less get an empty row without a lookup and are skipped just below.
    const auto row = id > 0 ? CommonQueueConsumeReps().GetByPK(id) : CommonQueueConsumeRow();
    if (!row || row.NeedUnlock() != 1) continue;
    // Part of the key for both the read and the write, so the count is saved where it was read.
    const bool origin = row.OriKey() == 1;
    // The cost list has one entry per purchase, so its size is the limit. A saved count is never
    // lowered: 4 costs and a saved 2 give 4, a saved 6 stays 6.
    const int most =
        std::max(static_cast<int>(row.ConsumUnlockCost().size()),
                 CommonSceneData::GetConsumeCount(scene_id, facility_id, row.Group(), origin));
    CommonSceneData::SaveConsumeCount(scene_id, facility_id, row.Group(), most, origin);
  }
  // Same rule as for the points above, with the length of the pay list as the limit.
  for (const int id : facility.EmployeeList()) {
    const auto row = id > 0 ? CommonQueueEmployeeReps().GetByPK(id) : CommonQueueEmployeeRow();
    if (!row || row.NeedUnlock() != 1) continue;
    const bool origin = row.OriKey() == 1;
    const int most =
        std::max(static_cast<int>(row.EmployeeMoney().size()),
                 CommonSceneData::GetEmployeeCount(scene_id, facility_id, row.Group(), origin));
    CommonSceneData::SaveEmployeeCount(scene_id, facility_id, row.Group(), most, origin);
  }
}

}  // namespace

std::string TopLevels(const std::string& list) { return TopLevelsIn(FurnitureReps(), list); }

bool OpenZoneId(int zone_id) {
  // Any zone of a district whose scene has been built.
  const BigSceneRow row = FindDistrict(DistrictOfZone(zone_id));
  // Both checks come before the first write, so a refusal leaves the save untouched.
  if (!row || !SceneManager::Exists(GameDataManager::GetDistrictSceneName(row.Id()))) return false;
  const int district = row.Id();
  // Opening a zone in a lower district must not lower the highest district reached.
  GameDataManager::GetMaxSceneID.Set(std::max(GameDataManager::GetMaxSceneID(), district));
  OpenSceneZone(district, zone_id);
  // The districts before it are opened whole, the nearest first.
  std::vector<int> before;
  for (const BigSceneRow other : BigSceneReps()) {
    if (other.Id() < district) before.push_back(other.Id());
  }
  // Rows are gathered in table order and walked backwards, so nearest first depends on the table
  // rising by id: opening district 3 handles 3, then 2, then 1.
  for (auto lower = before.rbegin(); lower != before.rend(); ++lower) {
    OpenSceneZone(*lower, CommonSceneData::GetMaxZoneIdForScene(*lower));
  }
  // Must stay last, because the scenes are rebuilt from what has been saved by then.
  ServerDataHelper::Instance()->RestartGame();
  return true;
}

void OpenSceneZone(int scene_id, int zone_id) {
  // A gift code may name a zone below the one already open: it must not undo anything.
  zone_id = std::max(zone_id, CommonSceneData::GetSavedOpenedZoneId(scene_id));
  CommonSceneData::SaveSceneOpenedZoneId(scene_id, zone_id);
  // The amounts are floors, not gifts: a larger balance is kept. Coins are kept per district,
  // diamonds are shared by all.
  GameDataManager::SetCoin(scene_id, std::max(GameDataManager::GetCoin(scene_id), kCoins));
  GameDataManager::Diamond.Set(std::max(GameDataManager::Diamond(), kDiamonds));
  // From here on zone_id is the raised value. With zone 3 open and zone 2 asked for, the steps
  // below run with 3, so zone 3 is not emptied.
  LevelUpAllRoom(scene_id, zone_id);
  RenterRoles(scene_id, zone_id);
  LevelUpAllPublicService(scene_id, zone_id);
  LevelUpAllFacilities(scene_id);
}

void LevelUpAllPublicService(int scene_id, int zone_id) {
  for (const auto& [slot_id, public_service_id] : PublicServiceSlots(scene_id)) {
    const PublicServiceRow row = PublicServiceReps().GetByPK(public_service_id);
    if (!row) continue;
    // An amenity above the open zone is actively taken down, so the save matches the zone even if
    // something stood there.
    if (zone_id < row.ZoneLevel()) {
      UnbuildPublicService(scene_id, slot_id, public_service_id);
      continue;
    }
    // Here -1 marks a plot as built, where UnbuildPublicService() writes 0.
    CommonSceneData::SetSlotBuildInfo(scene_id, slot_id, -1);
    // Starts from the table's first pieces and not from the saved ones, so whatever the record
    // held is replaced by a full set.
    CommonSceneData::SetPublicServiceFurnitureInfo(
        public_service_id,
        TopLevelsIn(PublicServiceFurnitureReps(), ListText(row.FurnitureList())));
    CommonSceneData::SavePublicServiceStageInfo(public_service_id, kTopStage);
  }
}

// Takes no zone, since it raises only shops that already stand and never puts one on an empty
// plot.
void LevelUpAllFacilities(int scene_id) {
  const BigSceneRow scene = SceneRow(scene_id);
  if (!scene) return;
  CommonSceneData::ResetAllFacilitySlotId();
  for (const int slot_id : scene.FacilitySlotIdList()) {
    const int facility_id = CommonSceneData::GetFacilityId(scene_id, slot_id);
    // GetSlotBuildInfo() fills in both of these; anything but 0 in either means work is under way.
    int64_t end_time = 0;
    int building_id = 0;
    CommonSceneData::GetSlotBuildInfo(scene_id, slot_id, end_time, building_id);
    // A plot being built or upgraded is left to finish by itself: forcing it would name a shop
    // that the player never chose, or lose the one being raised.
    if (facility_id <= 0 || end_time != 0 || building_id != 0) continue;
    const FacilityRow row = FacilityReps().GetByPK(facility_id);
    if (!row) continue;
    CommonSceneData::SaveFacilityId(scene_id, slot_id, facility_id);
    CommonSceneData::SetFacilityFurnitureInfo(
        facility_id, TopLevelsIn(FacilityFurnitureReps(), ListText(row.FurnitureList())));
    CommonSceneData::SaveFacilityStageInfo(facility_id, kTopStage);
    FillShop(scene_id, row);
  }
}

// The two steps below do not restart by themselves, so code that calls them directly must see to
// that.
void ClearAllSceneService(int scene_id) {
  ClearScenePublicService(scene_id);
  ClearSceneFacilities(scene_id);
  ServerDataHelper::Instance()->RestartGame();
}

void ClearScenePublicService(int scene_id) {
  for (const auto& [slot_id, public_service_id] : PublicServiceSlots(scene_id)) {
    UnbuildPublicService(scene_id, slot_id, public_service_id);
  }
}

void ClearSceneFacilities(int scene_id) {
  const BigSceneRow scene = SceneRow(scene_id);
  if (!scene) return;
  for (const int slot_id : scene.FacilitySlotIdList()) {
    CommonSceneData::ClearSlotBuildingInfo(scene_id, slot_id);
    const int facility_id = CommonSceneData::GetFacilityId(scene_id, slot_id);
    // Construction is cleared on each plot, even one without a shop, but shop data can only be
    // removed by a shop's id.
    if (facility_id > 0) CommonSceneData::RemoveFacilityData(scene_id, slot_id, facility_id);
  }
}

void LevelUpAllRoom(int scene_id, int zone_id) {
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id) continue;
    if (room.Zone() > zone_id) {
      // Empty text, unlike "null", means that nothing is saved: FurnitureListOf() then answers
      // with the room's first furniture.
      CommonSceneData::SaveRoomFurnitureInfo(room.Id(), "");
      CommonSceneData::SetBuildEndTime(scene_id, room.Id(), 0);
      continue;
    }
    // Written as -1 for rooms within the open zones and as 0 for those above.
    CommonSceneData::SetBuildEndTime(scene_id, room.Id(), -1);
    std::string list = CommonSceneData::GetRoomFurnitureInfo(room.Id());
    // A room never furnished starts from its first pieces. A saved "null" is not empty and passes
    // through TopLevels() unchanged.
    if (list.empty()) list = room.FurnitureList();
    CommonSceneData::SaveRoomFurnitureInfo(room.Id(), TopLevels(list));
  }
}

void LevelUpRoomFast(int room_id) {
  const std::string list = CommonSceneData::GetRoomFurnitureInfo(room_id);
  if (list == "null") return;
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  const Ref<RoomManager> rooms = RoomManager::Instance();
  // May be none, when there is no room manager or it does not have this room. The save is still
  // written then, only without a visible change.
  const Ref<Upgradable> room = rooms ? rooms->GetRoomByID<Upgradable>(room_id) : nullptr;
  std::vector<std::string> pieces;
  for (int piece : SplitValidInts(list, '|')) {
    const int was = piece;
    for (FurnitureRow row = FurnitureReps().GetByPK(piece); row && row.NextLevel() != 0;) {
      const FurnitureRow next = FurnitureReps().GetByPK(row.NextLevel());
      if (!next || next.NeedProsperityLv() > level) break;
      piece = row.NextLevel();
      row = next;
    }
    // Only pieces that rose are refreshed in the live room, once each with the final id and not
    // for each level passed.
    if (room && piece != was) room->RefreshOneFurniture(piece, true);
    // Entries that did not rise are kept too, even those without a row, which TopLevels() would
    // drop.
    pieces.push_back(ToString(piece));
  }
  CommonSceneData::SaveRoomFurnitureInfo(room_id, Join(pieces, "|"));
}

// The list names the zones where a profession may live, so an empty list allows none, and neither
// does an unknown profession.
bool CanRentForZone(int profession, int zone_id) {
  const ProfessionRow row = ProfessionReps().GetByPK(profession);
  if (!row) return false;
  const auto zones = row.ZoneRestrict();
  return std::ranges::any_of(zones, [&](int zone) { return zone == zone_id; });
}

void RenterRoles(int scene_id, int zone_id) {
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id || room.RenterLimit() <= 0) continue;
    std::vector<int> careers;
    for (const ProfessionRow career : ProfessionReps()) {
      // Matched against the room's own zone, not the highest open one: a room in zone 1 gets a
      // career allowed in zone 1 even when zone 3 is open.
      if (CanRentForZone(career.Id(), room.Zone())) careers.push_back(career.Id());
    }
    for (int place = 0; place < room.RenterLimit(); ++place) {
      RenterSpawnData record{.rent_room_id = room.Id(), .room_index = place};
      // Loads what is saved for this room and place; a unique_id still 0 afterwards means that
      // nobody lives there.
      record.GetRenterInfo(scene_id);
      if (room.Zone() > zone_id) {
        // Tenants in zones above the open one are removed, as their rooms are reset too.
        if (record.unique_id != 0) record.ClearRenterInfo(scene_id);
        continue;
      }
      // Present tenants stay, so running this again fills only the gaps. A room that suits no
      // career stays empty; this check also keeps the draw below from an empty list.
      if (record.unique_id != 0 || careers.empty()) continue;
      // The result is used as an index, so the upper end must be exclusive: three careers give 0
      // to 2.
      const int career = careers[Random::Range(0, static_cast<int>(careers.size()))];
      RenterManager::GenOneRenter(room.Id(), RenterRecruitInfo(career, room.Id()), place, scene_id);
    }
  }
}

}  // namespace doorstep::GMSceneData
