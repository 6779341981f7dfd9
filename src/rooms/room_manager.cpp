/*
 * Registers a district's buildings by id and answers questions about them from three stores: all
 * buildings, the rentable rooms among them, and the end times of construction. Init sets up the
 * zones, and the two figures on rent and pets stay 0 until it has succeeded. An end time of 0
 * means not begun, -1 finished at once, and a positive one is the second at which the work ends.
 * Changes to end times go to the save and to the store together, and raise a counter by which
 * others can tell that what they derived from them is out of date.
 */
#include "rooms/room_manager.h"

#include <algorithm>

#include "characters/pet/pet_state_data.h"
#include "characters/tenant/renter_state_data.h"
#include "city/prosperity/prosperity_level_manager.h"
#include "core/session/time_manager.h"
#include "rooms/district_state.h"
#include "rooms/furniture/furniture_list.h"
#include "rooms/rent.h"
#include "save/scene/rooms.h"
#include "save/scene/zones.h"
#include "save/values/game.h"
#include "tables/room.h"
#include "tables/scene.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr int kVideoSpeedUpSeconds = 600;

}  // namespace

void RoomManager::Init() {
  // The flag is only ever raised: a later run that fails does not clear it.
  init_ |= Guarded("[exception][Room init]", [this] {
    for (const Ref<BuildingZone>& zone : zone_list_) zone->InitZone(*this);
  });
}

void RoomManager::Register(Ref<Upgradable> building) {
  const int id = building->RoomID();
  // A second claim to an id stops here, so it adds no duplicate to the rentable rooms and leaves
  // the timer alone.
  if (!total_room_dic_.try_emplace(id, building).second) return;
  if (const Ref<RoomInfo> room = building.As<RoomInfo>()) rooms_.push_back(room);
  // Buildings without a row in the room table get no timer, and so read as not begun.
  if (RoomReps().GetByPK(id)) {
    build_info_dic_.try_emplace(id, CommonSceneData::GetBuildEndTime(CurrentDistrictID(), id));
    ++build_info_changes_;
  }
}

// Look-ups

Ref<BuildingZone> RoomManager::GetZoneByZoneID(int zone_id) const {
  const auto found = std::ranges::find(zone_list_, zone_id, &BuildingZone::ZoneId);
  return found == zone_list_.end() ? nullptr : *found;
}

Ref<BuildingZone> RoomManager::GetZoneByRoomID(int room_id) const {
  for (const Ref<BuildingZone>& zone : zone_list_) {
    if (zone->HasRoom(room_id)) return zone;
  }
  return nullptr;
}

Ref<BuildingUnit> RoomManager::GetBuildUnit(int zone_index, int unit_index) const {
  if (zone_index >= std::ssize(zone_list_)) return nullptr;
  const auto& units = zone_list_.at(zone_index)->UnitList();
  return unit_index < std::ssize(units) ? units.at(unit_index) : nullptr;
}

Ref<Object> RoomManager::GetBuildTransByRoomID(int room_id) const {
  const Ref<Upgradable> building = GetRoomByID<Upgradable>(room_id);
  return building ? building->CDShowPos() : nullptr;
}

Ref<Object> RoomManager::GetDeliveryStateTransByRoomID(int room_id) const {
  const Ref<RoomInfo> room = GetRoomByID(room_id);
  return room ? room->DeliveryStateTrans() : nullptr;
}

// Steps through the unit's ids, wrapping at both ends. With five rooms of which the last two are
// unfinished, `last` is 2: a step forward from place 2 gives 3 and wraps to 0, a step back from 0
// gives -1 and wraps to 2.
void RoomManager::SkipRoomUpdateUI(int room_id, int step) const {
  const Ref<RoomInfo> current = GetRoomByID(room_id);
  if (!current) return;
  const std::vector<int>& ids = current->OwnerUnit()->IncludeRoomID();
  // Stops at 0 even if no room is finished, so that `last` remains a usable index.
  int last = static_cast<int>(ids.size()) - 1;
  while (last > 0 && !GetRoomIsOpened(ids[last])) --last;

  int place = static_cast<int>(std::ranges::find(ids, room_id) - ids.begin()) + step;
  if (place < 0) place = last;
  if (step > 0 && place > last) place = 0;
  if (const Ref<RoomInfo> room = GetRoomByID(ids.at(place))) room->ShowUpdateUI();
}

// Construction

int64_t RoomManager::GetRoomBuildEndTime(int room_id) const {
  // An unknown room gives 0, the same as one not begun.
  const auto found = build_info_dic_.find(room_id);
  return found == build_info_dic_.end() ? 0 : found->second;
}

int64_t RoomManager::GetRoomUpdateRemainTime(int room_id) const {
  return CommonSceneData::GetRemainTime(GetRoomBuildEndTime(room_id));
}

std::string RoomManager::GetRoomUpdateRemainTimeStr(int room_id) const {
  const int64_t remaining = GetRoomUpdateRemainTime(room_id);
  if (remaining > 0) return TimeManager::GetLeftTimeDesRealTime(remaining);
  return Tr(remaining == 0 ? "Room_Finished" : "Room_NotBuilt");
}

// Work begun at second 1000 on a room that takes 900 is saved as ending at 1900. Since the end is
// stored and not the time left, the clock needs no updating while the game is closed.
void RoomManager::SaveBuildEndTime(int room_id) {
  if (const RoomRow room = RoomReps().GetByPK(room_id)) {
    SetEndTime(room_id,
               TimeManager::Instance().GetServerDateTime().WholeSeconds() + room.OpenTime());
  }
}

void RoomManager::ReduceBuildTime(int room_id) {
  const int64_t end_time = GetRoomBuildEndTime(room_id);
  // Only a positive end time can be moved. Subtracting from 0 or -1 would turn the marks for not
  // begun and finished into meaningless times. An end of 1900 becomes 1300.
  if (end_time > 0) SetEndTime(room_id, end_time - kVideoSpeedUpSeconds);
}

void RoomManager::SetEndTime(int room_id, int64_t end_time) {
  if (!RoomReps().GetByPK(room_id)) return;
  CommonSceneData::SetBuildEndTime(CurrentDistrictID(), room_id, end_time);
  // A room that is not registered has its time saved but gets no entry here; Register reads the
  // saved one when the building appears.
  if (build_info_dic_.contains(room_id)) build_info_dic_[room_id] = end_time;
  ++build_info_changes_;
}

// Unlike SetEndTime, this asks for no table row and adds the entry if there is none.
void RoomManager::SaveFinishBuilding(int room_id, int64_t end_time) {
  CommonSceneData::SetBuildEndTime(CurrentDistrictID(), room_id, end_time);
  build_info_dic_[room_id] = end_time;
  ++build_info_changes_;
}

bool RoomManager::HasCanBuildRoom() const {
  return std::ranges::any_of(zone_list_, &BuildingZone::HasCanBuildRoom) || CanOpenNextZone();
}

// The next zone must exist, be the very one that the current prosperity level unlocks, and be
// affordable in money, electricity and water. A next id of 0 or less means that there is no
// further zone.
bool RoomManager::CanOpenNextZone() const {
  const int next_id = SceneReps().GetByPK(OpenedZoneID()).NextZoneID();
  if (next_id <= 0) return false;
  const SceneRow next = SceneReps().GetByPK(next_id);
  const ProsperityLevelInfo* level =
      ProsperityLevelManager::Instance()->GetProsperityLevelInfo(CurrentProsperityLevel());
  return next && level && level->new_zone_id == next_id &&
         CanAffordBuilding(next.UpgradeMoney(), GetRealSceneExpend(next, false),
                           GetRealSceneExpend(next, true));
}

// Figures

float RoomManager::GetRentCoin() const {
  if (!init_) return 0;
  float total = 0;
  for (const Ref<RoomInfo>& room : rooms_) {
    if (room->RoomIdle()) continue;
    const RoomRent rent =
        RentOf(room->TotalEarning(), room->SpecialEarning(), room->GetRoomRenterCanAfford(),
               room->GetRenterFurnitureAddition());
    // The rent panel's daily figure is a by-product of this sum, so it is as recent as the last
    // call.
    room->total_daily_income = rent.daily;
    total += rent.hourly;
  }
  return total;
}

// Adds up the counts of all pets before taking one rate, so a pet with many traits weighs more.
// One that matches 1 of 4 and one that matches 2 of 2 go in as 3 of 6.
float RoomManager::GetOfflinePetComment() const {
  if (!init_) return 0;
  int lives = 0, matched = 0, total = 0;
  for (const Ref<RoomInfo>& room : rooms_) {
    if (room->belong_zone_id > OpenedZoneID() || room->RoomIdle()) continue;
    for (const Ref<RenterStateData>& renter : room->Renters()) {
      const Ref<PetStateData> pet = renter ? renter->renter_pet : nullptr;
      if (!pet || !pet->CurPetCfg) continue;
      lives += pet->CurPetCfg.LifeCount();
      matched += pet->GetMatchPetAttributeCount();
      total += pet->GetTotalPetAttributeCount();
    }
  }
  return PetCommentRate(matched, total, lives);
}

int RoomManager::GetOwnRoomCount() const {
  return static_cast<int>(std::ranges::count_if(rooms_, [this](const Ref<RoomInfo>& room) {
    // A finished room can belong to a zone that is still closed, as those that come with a zone
    // do, hence the second test.
    return GetRoomIsOpened(room->RoomID()) && room->belong_zone_id <= OpenedZoneID();
  }));
}

int RoomManager::GetHaveRenterRoomCount() const {
  return static_cast<int>(std::ranges::count_if(rooms_, [this](const Ref<RoomInfo>& room) {
    return GetRoomIsOpened(room->RoomID()) && !room->RoomIdle();
  }));
}

// Also serves rooms that are not registered here: their progress is worked out from their
// furniture list instead of from the building. Rooms beyond the furthest opened zone give 0.
float RoomManager::GetOneRoomComplete(int room_id) const {
  const RoomRow room = RoomReps().GetByPK(room_id);
  const int furthest_zone =
      CommonSceneData::GetSceneOpenedZoneIdBySceneId(GameDataManager::GetMaxSceneID());
  if (!room || room.Zone() > furthest_zone) return 0;
  if (const auto building = GetRoomByID<Upgradable>(room_id)) return building->BuildProgress();
  return FurnishingProgress(
      CountFurnitureLevels(FurnitureListOf(room_id), CurrentProsperityLevel()));
}

int RoomManager::SumFinished(int (Upgradable::*use)() const) const {
  int sum = 0;
  for (const auto& [id, building] : total_room_dic_) {
    if (GetRoomIsOpened(id)) sum += (*building.*use)();
  }
  return sum;
}

// Counts work under way as well as finished, since both have an end time other than 0. Rooms with
// end times 0, 1900 and -1 that take 5, 3 and 4 give 7.
int RoomManager::SumInOpenZones(int (RoomRow::*use)() const) const {
  int sum = 0;
  for (const auto& [id, end_time] : build_info_dic_) {
    const RoomRow room = RoomReps().GetByPK(id);
    if (room && end_time != 0 && room.Zone() <= OpenedZoneID()) sum += (room.*use)();
  }
  return sum;
}

int RoomManager::SumComingWithZone(int zone_id, int (RoomRow::*use)() const) const {
  int sum = 0;
  for (const auto& [id, end_time] : build_info_dic_) {
    const RoomRow room = RoomReps().GetByPK(id);
    // An opening time of -1 marks a room that comes with its zone. The zone itself need not be
    // open, as the sum is part of the price of opening it.
    if (room && end_time != 0 && room.Zone() == zone_id && room.OpenTime() == -1) {
      sum += (room.*use)();
    }
  }
  return sum;
}

int RoomManager::GetAllRoomBuildUseWater() const { return SumInOpenZones(&RoomRow::OpenWater); }

int RoomManager::GetAllRoomBuildUseElectric() const {
  return SumInOpenZones(&RoomRow::OpenElectric);
}

int RoomManager::GetDefaultOpendRoomUseWaterByZoneId(int zone_id) const {
  return SumComingWithZone(zone_id, &RoomRow::OpenWater);
}

int RoomManager::GetDefaultOpendRoomUseElectricByZoneId(int zone_id) const {
  return SumComingWithZone(zone_id, &RoomRow::OpenElectric);
}

// A zone that takes 20 water, with two such rooms taking 3 and 4, needs 27.
int RoomManager::GetRealSceneExpend(SceneRow zone, bool water) const {
  return water ? zone.UpgradeWater() + GetDefaultOpendRoomUseWaterByZoneId(zone.Id())
               : zone.UpgradeElec() + GetDefaultOpendRoomUseElectricByZoneId(zone.Id());
}

REGISTER_COMPONENT(RoomManager);

}  // namespace doorstep
