/*
 * Turns recruits into saved records, and records into characters. A newcomer is recorded first and
 * given a body later, while entering a district reads each room's places back and gives their
 * tenants bodies at once. Both paths share the saved id counter and the map of records, and both
 * make the character in SpawnOneRenter. Removal is split too: one call destroys the character,
 * another frees the place.
 */
#include "rooms/tenants/renter_manager.h"

#include "characters/grid/state_common_pathfinding_points.h"
#include "characters/tenant/renter_state_data.h"
#include "core/camera/camera_move_controller.h"
#include "core/framework/guide_answers.h"
#include "core/session/time_manager.h"
#include "platform/android/analytics.h"
#include "platform/base/fault.h"
#include "platform/scene/template.h"
#include "platform/storage/saved.h"
#include "rooms/career_lookups.h"
#include "rooms/room_manager.h"
#include "rooms/tenants/renter_recruit_info.h"
#include "tables/pet.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

constexpr SavedInt kHighestRenterID{"HighestRenterID"};
// Restored characters are put here before Init, whereas one who checks in starts at its zone's
// spawn point.
constexpr Vec2 kOutOfSight{1000, 1000};

}  // namespace

int RenterManager::IDGenerator() { return kHighestRenterID(); }

// Only ever moves the counter up: with 12 stored, 9 changes nothing, and 15 makes the next
// newcomer 16.
void RenterManager::RaiseIDGenerator(int id) {
  if (id > IDGenerator()) kHighestRenterID.Set(id);
}

// Writes the save but leaves renter_map_ alone, which is why it can serve a district other than
// the current one. ComeNewRenter does the adding.
std::shared_ptr<RenterSpawnData> RenterManager::GenOneRenter(int room_id,
                                                             const RenterRecruitInfo& candidate,
                                                             int room_index, int scene_id) {
  // IDGenerator only reads, so the counter must go up before the record is built: 41 becomes 42,
  // and 42 is the new id.
  kHighestRenterID.Add(1);
  auto record = std::make_shared<RenterSpawnData>(
      RenterSpawnData{.rent_room_id = room_id,
                      .unique_id = IDGenerator(),
                      .first_name = candidate.first_name,
                      .last_name = candidate.last_name,
                      .renter_name = candidate.renter_name,
                      .career_type = candidate.Career(),
                      .work_dir = DrawWorkDir(),
                      .skin_name = candidate.renter_skin_name,
                      .room_index = room_index,
                      .need_public_service_type = candidate.need_public_service_type,
                      .pet_data = std::nullopt});
  // For a career with no pet the row tests false and pet_data stays empty, which makes the save
  // below delete any pet keys left at this place.
  if (const PetRow pet = GetRenterPetConfig(candidate.Career())) {
    record->pet_data = {.pet_name = Tr(candidate.pet_name),
                        .pet_name_lan = candidate.pet_name,
                        .pet_skin_name = pet.PetSkins()[candidate.pet_skin_index],
                        .pet_life_count = pet.LifeCount(),
                        .pet_life_refresh_time = TimeManager::Instance().GetTotalDayOfGame()};
  }
  // The save comes last, once the pet is in the record.
  record->SaveRenterInfo(scene_id);
  return record;
}

int RenterManager::ComeNewRenter(int room_id, const RenterRecruitInfo& candidate, int room_index) {
  const std::shared_ptr<RenterSpawnData> record = GenOneRenter(room_id, candidate, room_index);
  renter_map_.Add(record->unique_id, record);
  Analytics::NewDesignEvent(Concat("gameplay_renter:", EnumName(candidate.renter_career)));
  return record->unique_id;
}

// A room's places are read one by one. The room and the place form the saved keys, so both are set
// before GetRenterInfo.
void RenterManager::SpawnOneRenterForRoom(int room_id, int places) {
  for (int place = 0; place < places; ++place) {
    const auto record = std::make_shared<RenterSpawnData>();
    record->rent_room_id = room_id;
    record->room_index = place;
    record->GetRenterInfo();
    // An id of 0 is a free place. An id already on the roster is passed over, so a repeated call
    // makes no second character.
    if (record->unique_id <= 0 || renter_map_.contains(record->unique_id)) continue;
    renter_map_.Add(record->unique_id, record);
    RaiseIDGenerator(record->unique_id);
    // The record is on the roster by now, so a tenant whose template is missing still keeps their
    // entry.
    Guarded("restoring a tenant", [&] { RestoreRenter(record); });
  }
}

void RenterManager::RestoreRenter(const std::shared_ptr<RenterSpawnData>& record) {
  const Ref<RenterStateData> renter = SpawnOneRenter(record);
  if (!renter) return;
  renter->SetPosition(kOutOfSight);
  renter->SetFirstInit(true);
  renter->Init();
  renter->InitPetForRoom();
}

Ref<RenterStateData> RenterManager::SpawnOneRenter(const std::shared_ptr<RenterSpawnData>& record) {
  const auto renter =
      Instantiate<RenterStateData>(LC_Helper::GetPrefabNameByCareer(record->career_type),
                                   StateCommonPathfindingPoints::Instance()->renter_parent_trans);
  // Leaving here keeps an empty character from being entered in the room.
  if (!renter) return nullptr;
  renter->SetCurRenterSpawnData(record);
  renter->SetRenterSkin();
  renter->SpawnPet();
  // The record's room must already be known to RoomManager.
  RoomManager::Instance()->GetRoomByID(record->rent_room_id)->SetRenter(renter, nullptr);
  return renter;
}

void RenterManager::SpawnOneRenterCheckIn(int /*renter_id*/, Ref<RenterStateData> renter) {
  if (!renter) return;
  // The zone comes from the tenant's own room, so SpawnOneRenter must have entered the character
  // there first.
  const int zone = StateCommonPathfindingPoints::ZoneIndex(renter->OwnRoom()->belong_zone_id);
  renter->SetActive(true);
  renter->SetPosition(StateCommonPathfindingPoints::Instance()->spawn_point.at(zone)->Position());
  renter->SetAnimByName("RZ_XC", false);
  // The flags are set before Init, and this one is the opposite of what a restored tenant gets.
  renter->SetFirstInit(false);
  renter->check_in = true;
  renter->Init();
  if (TutorialOnRecruitingChain()) {
    CameraMoveController::Instance()->SetGuideFollow(renter->ObjectRef(), 21, true);
  }
}

// The record stays in the map and in the save; DeleteRenterData deals with those.
void RenterManager::DeleteOneRenter(Ref<RenterStateData> renter) {
  if (renter) renter->DestroyObject();
}

// The record is reached through the character, so call this while the character still exists.
// Vacate zeroes only the saved id, not the one in memory.
void RenterManager::DeleteRenterData(Ref<RenterStateData> renter) {
  if (!renter || !renter->CurRenterSpawnData()) return;
  renter->CurRenterSpawnData()->Vacate();
  renter_map_.erase(renter->UniqueID());
}

REGISTER_COMPONENT(RenterManager);

}  // namespace doorstep
