/*
 * Rewrites a district's saved rooms, renters and balances so that it looks played up to a given
 * zone. OpenZoneId checks the zone, has OpenSceneZone write everything and only then restarts the
 * game. LevelUpRoomFast stands apart: it raises one room within the prosperity level and refreshes
 * the room on screen if there is one.
 */
#include "core/debug/gm_scene_data.h"

#include <algorithm>
#include <vector>

#include "city/prosperity/prosperity_level_manager.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "rooms/tenants/renter_spawn_data.h"
#include "rooms/upgradable.h"
#include "save/cloud/server_data_helper.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/balances.h"
#include "save/values/game.h"
#include "tables/furniture.h"
#include "tables/profession.h"
#include "tables/room.h"

namespace doorstep::GMSceneData {
namespace {

constexpr int kLastOpenableZone = 3;  // The districts after the first are still to be built.
constexpr float kCoins = 90'000'000;
constexpr int kDiamonds = 8991;

// Follows the chain of next levels to its end: 101 to 102 to 103 gives 103. A piece missing from
// the table, or a chain that leads to a missing one, gives 0.
int TopLevel(int piece) {
  for (int steps = 0; steps < 100; ++steps) {  // A table whose levels loop must not hang us.
    const FurnitureRow row = FurnitureReps().GetByPK(piece);
    if (!row || row.NextLevel() == 0) return row ? piece : 0;
    piece = row.NextLevel();
  }
  return piece;
}

}  // namespace

std::string TopLevels(const std::string& list) {
  if (list == "null") return list;
  std::vector<std::string> pieces;
  for (const int piece : SplitValidInts(list, '|')) {
    // Pieces without a top level are dropped from the list.
    if (const int top = TopLevel(piece)) pieces.push_back(ToString(top));
  }
  return Join(pieces, "|");
}

bool OpenZoneId(int zone_id) {
  if (zone_id <= 0 || zone_id > kLastOpenableZone) return false;
  constexpr int kDistrict = 1;
  // The highest district is only ever raised.
  GameDataManager::GetMaxSceneID.Set(std::max(GameDataManager::GetMaxSceneID(), kDistrict));
  OpenSceneZone(kDistrict, zone_id);
  // TODO(LandMarkManager): the later districts' zones, and the lower districts opened fully.
  ServerDataHelper::Instance()->RestartGame();
  return true;
}

void OpenSceneZone(int scene_id, int zone_id) {
  // A gift code may name a zone below the one already open: it must not undo anything.
  zone_id = std::max(zone_id, CommonSceneData::GetSavedOpenedZoneId(scene_id));
  // From here on `zone_id` is the higher of the two: asking for zone 1 with zone 3 saved runs
  // everything below for 3, so zones 2 and 3 are not emptied.
  CommonSceneData::SaveSceneOpenedZoneId(scene_id, zone_id);
  GameDataManager::SetCoin(scene_id, std::max(GameDataManager::GetCoin(scene_id), kCoins));
  GameDataManager::Diamond.Set(std::max(GameDataManager::Diamond(), kDiamonds));
  LevelUpAllRoom(scene_id, zone_id);
  RenterRoles(scene_id, zone_id);
  // TODO(PublicServiceManager): LevelUpAllPublicService: each slot's service built at stage 2
  // with its pieces at the top, or unbuilt below its ZoneLevel.
  // TODO(FacilityManager): LevelUpAllFacilities: each slot's shop finished at stage 2 with its
  // pieces at the top; a slot whose build is under way and names no shop is skipped.
}

// Rooms beyond the zone are emptied, not skipped. The protection of zones already open is in
// OpenSceneZone, so a direct call with a lower zone wipes the rooms above it.
void LevelUpAllRoom(int scene_id, int zone_id) {
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id) continue;
    if (room.Zone() > zone_id) {
      CommonSceneData::SaveRoomFurnitureInfo(room.Id(), "");
      CommonSceneData::SetBuildEndTime(scene_id, room.Id(), 0);
      continue;
    }
    CommonSceneData::SetBuildEndTime(scene_id, room.Id(), -1);
    std::string list = CommonSceneData::GetRoomFurnitureInfo(room.Id());
    // A room with nothing saved starts from the table's own furniture.
    if (list.empty()) list = room.FurnitureList();
    CommonSceneData::SaveRoomFurnitureInfo(room.Id(), TopLevels(list));
  }
}

// Each piece climbs one level at a time until the next is missing or needs more prosperity: if 102
// needs level 5 and 103 needs 8, then at level 6 piece 101 stops at 102. Unlike in TopLevels, a
// piece unknown to the table is kept.
void LevelUpRoomFast(int room_id) {
  const std::string list = CommonSceneData::GetRoomFurnitureInfo(room_id);
  if (list == "null") return;
  const int level = ProsperityLevelManager::Instance()->CurProsperityLevel();
  const Ref<RoomManager> rooms = RoomManager::Instance();
  // Without a room object in the scene only the saved list changes.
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
    // Refreshed once, with the final level, and not for each level passed.
    if (room && piece != was) room->RefreshOneFurniture(piece, true);
    pieces.push_back(ToString(piece));
  }
  CommonSceneData::SaveRoomFurnitureInfo(room_id, Join(pieces, "|"));
}

bool CanRentForZone(int profession, int zone_id) {
  const ProfessionRow row = ProfessionReps().GetByPK(profession);
  if (!row) return false;
  const auto zones = row.ZoneRestrict();
  // An empty list of zones means that the profession fits nowhere.
  return std::ranges::any_of(zones, [&](int zone) { return zone == zone_id; });
}

void RenterRoles(int scene_id, int zone_id) {
  for (const RoomRow room : RoomReps()) {
    if (room.Scene() != scene_id || room.RenterLimit() <= 0) continue;
    std::vector<int> careers;
    for (const ProfessionRow career : ProfessionReps()) {
      // Careers are matched to the room's own zone, not to the zone being opened.
      if (CanRentForZone(career.Id(), room.Zone())) careers.push_back(career.Id());
    }
    for (int place = 0; place < room.RenterLimit(); ++place) {
      RenterSpawnData record{.rent_room_id = room.Id(), .room_index = place};
      // Looks up the saved renter by the room and place set above; a `unique_id` of 0 afterwards
      // means that the place is free.
      record.GetRenterInfo(scene_id);
      if (room.Zone() > zone_id) {
        // Renters in zones that stay closed are removed.
        if (record.unique_id != 0) record.ClearRenterInfo(scene_id);
        continue;
      }
      // A present renter is kept, so running this again fills only the free places. With no
      // fitting career the place stays empty.
      if (record.unique_id != 0 || careers.empty()) continue;
      const int career = careers[Random::Range(0, static_cast<int>(careers.size()))];
      RenterManager::GenOneRenter(room.Id(), RenterRecruitInfo(career, room.Id()), place, scene_id);
    }
  }
}

}  // namespace doorstep::GMSceneData
