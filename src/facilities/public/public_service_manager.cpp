/*
 * Answers questions about the district's amenities by finding the plot through the shared venue
 * registry and passing the question on to the plot or its building. Lookups by plot id, kind or
 * amenity id end in null, 0, -1 or false when there is no such plot or building. It also gives the
 * venue code each amenity's terms, reports water and power use to the district's supply, writes
 * furniture and stage to the save, and holds the sound emitters that plots hand over when they
 * place a building.
 */
#include "facilities/public/public_service_manager.h"

#include <algorithm>

#include "config/districts.h"
#include "core/session/supply_shares.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "facilities/registry/row_of_kind.h"
#include "platform/audio/audio_emitter.h"
#include "rooms/district_state.h"
#include "save/scene/facilities.h"
#include "tables/public_service.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

// An id of 0 or less means no amenity and gives the empty row without a table lookup.
PublicServiceRow Row(int id) {
  return id > 0 ? PublicServiceReps().GetByPK(id) : PublicServiceRow();
}

}  // namespace

REGISTER_COMPONENT(PublicServiceManager);

// Use is reported as a negative share, so an amenity total of 30 water lowers the supply by 30.
// Until the manager exists the share is zero.
DOORSTEP_SUPPLY_SHARE(Amenities, [] {
  const Ref<PublicServiceManager> amenities = PublicServiceManager::Instance();
  if (!amenities) return SupplyShare{};
  return SupplyShare{.water = -amenities->GetAllPublicServiceUseWater(),
                     .electric = -amenities->GetAllPublicServiceUseElectric()};
});

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotBySlotId(int slot_id) const {
  // The registry stores plots by their base type, so each typed lookup here casts the result.
  return SlotById(slot_id).As<PublicServiceSlot>();
}

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotByType(
    EPublicServiceType type) const {
  return SlotOfKind(static_cast<int>(type)).As<PublicServiceSlot>();
}

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotByFacilityId(
    int public_service_id) const {
  return SlotOfVenue(public_service_id).As<PublicServiceSlot>();
}

Ref<PublicServiceBuild> PublicServiceManager::GetPublicServiceBuildByType(
    EPublicServiceType type) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotByType(type);
  // A plot can exist with no building on it yet, so callers must expect null even for a kind that
  // the district has.
  return slot ? slot->GetPublicServiceBuild() : nullptr;
}

Ref<PublicServiceBuild> PublicServiceManager::GetPublicServiceBuildById(
    int public_service_id) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotByFacilityId(public_service_id);
  return slot ? slot->GetPublicServiceBuild() : nullptr;
}

int PublicServiceManager::GetPublicSeriviceFurnitureLevelByType(EPublicServiceType type,
                                                                int furniture_type) const {
  const Ref<PublicServiceBuild> build = GetPublicServiceBuildByType(type);
  // Level 0 stands for no building as well, so it does not prove that the plot is missing.
  return build ? build->GetFurnitureLevelByUpdateType(furniture_type) : 0;
}

bool PublicServiceManager::GetPublicServiceIsOpened(int public_service_id) const {
  const Ref<VenueSlot> slot = SlotOfVenue(public_service_id);
  // Tests for exactly 0, because -1 means that construction was never started. A plot whose time
  // is up counts as open even before its building is placed.
  return slot && slot->GetRemainTime() == 0;
}

int64_t PublicServiceManager::GetPublicServiceUpdateRemainTime(int public_service_id) const {
  const Ref<VenueSlot> slot = SlotOfVenue(public_service_id);
  // A missing plot gives -1, the same answer as a plot that was never started.
  return slot ? slot->GetRemainTime() : -1;
}

// The argument is a plot id, looked up with SlotById. An amenity id would find the wrong plot or
// none.
Ref<Object> PublicServiceManager::GetBuildTransByPublicServiceID(int slot_id) const {
  const Ref<VenueSlot> slot = SlotById(slot_id);
  return slot ? slot->CDShowPos() : nullptr;
}

std::optional<VenueTerms> PublicServiceManager::Terms(int public_service_id) const {
  const PublicServiceRow row = Row(public_service_id);
  // No terms means that the amenity has no row, which differs from terms with a price of 0.
  if (!row) return std::nullopt;
  // The shared terms hold the price as a float because other venues may need fractions; here a
  // whole number is converted.
  return VenueTerms{.kind = static_cast<int>(row.PSType()),
                    .zone_level = row.ZoneLevel(),
                    .need_prosperity = row.NeedProsperityLv(),
                    .price = static_cast<float>(row.NeedMoney()),
                    .water = row.NeedWater(),
                    .electric = row.NeedElectric()};
}

std::vector<int> PublicServiceManager::Candidates() const {
  std::vector<int> ids;
  for (const auto& [id, slot] : AllSlots()) {
    // Plots are offered whatever their state of construction; whether one can be built is decided
    // by the shared checks.
    if (slot) ids.push_back(slot->VenueId());
  }
  return ids;
}

void PublicServiceManager::Set3dMusicPlayState(bool state) {
  for (const Ref<AudioEmitter>& emitter : sound_3d_list_) {
    // Entries may be null, since AddSound3DList stores what it is given unchecked.
    if (!emitter) continue;
    state ? emitter->Play() : emitter->Stop();
  }
}

void PublicServiceManager::AddSound3DList(Ref<AudioEmitter> emitter) {
  sound_3d_list_.push_back(emitter);
}

void PublicServiceManager::SetPublicServiceFurnitureInfo(int public_service_id,
                                                         const std::string& info) {
  CommonSceneData::SetPublicServiceFurnitureInfo(public_service_id, info);
}

void PublicServiceManager::SavePublicServiceFurnitureInfo(const std::vector<int>& list,
                                                          int public_service_id) {
  // Saved first and shown second. If no building stands, only the save changes, and
  // InitPublicServiceBuild reads it when the building is placed.
  SetPublicServiceFurnitureInfo(public_service_id, FurnitureListText(list));
  if (const Ref<PublicServiceBuild> build = GetPublicServiceBuildById(public_service_id)) {
    // The building gets the same list that was saved, so it need not read the text back.
    build->RefreshPublicServiceAbilityData(list);
  }
}

void PublicServiceManager::SavePublicServiceStageInfo(int public_service_id, int stage_index) {
  // Writes only the save; a standing building changes its look through its own
  // SetPublicServiceStage.
  CommonSceneData::SavePublicServiceStageInfo(public_service_id, stage_index);
}

PublicServiceRow PublicServiceManager::GetPublicServiceInfoByType(EPublicServiceType type) {
  // Several rows can share a kind, so RowOfKind gets both a test for the kind and the district of
  // each row, worked out from its zone level.
  return RowOfKind(
      PublicServiceReps(), [type](const PublicServiceRow& row) { return row.PSType() == type; },
      [](const PublicServiceRow& row) { return DistrictOfZone(row.ZoneLevel()); });
}

std::string PublicServiceManager::GetPublicServiceNameByType(EPublicServiceType type) {
  const PublicServiceRow row = GetPublicServiceInfoByType(type);
  // An unknown kind gives an empty name and not a translation key.
  return row ? Tr(row.Name()) : std::string();
}

}  // namespace doorstep
