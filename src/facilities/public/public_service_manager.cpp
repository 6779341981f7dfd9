#include "facilities/public/public_service_manager.h"

#include <algorithm>

#include "city/prosperity/prosperity_level_manager.h"
#include "core/language/tr.h"
#include "core/session/game_manager.h"
#include "facilities/public/public_service_build.h"
#include "facilities/public/public_service_slot.h"
#include "facilities/registry/facility_manager.h"
#include "platform/audio/audio_emitter.h"
#include "rooms/district_state.h"
#include "save/scene/facilities.h"
#include "tables/public_service.h"

namespace doorstep {
namespace {

PublicServiceRow Row(int id) {
  return id > 0 ? PublicServiceReps().GetByPK(id) : PublicServiceRow();
}

}  // namespace

REGISTER_COMPONENT(PublicServiceManager);

void PublicServiceManager::AddPublicService(int slot_id, Ref<PublicServiceSlot> slot) {
  all_public_service_slot_dic_.try_emplace(slot_id, slot);
}

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotBySlotId(int slot_id) const {
  const auto found = all_public_service_slot_dic_.find(slot_id);
  return found == all_public_service_slot_dic_.end() ? nullptr : found->second;
}

void PublicServiceManager::ChangeBuiltPublicServiceTypeList(Ref<PublicServiceSlot> slot,
                                                            int public_service_id, bool add,
                                                            bool complete) {
  const PublicServiceRow row = Row(public_service_id);
  if (!row) return;
  const EPublicServiceType type = row.PSType();
  const auto listed = std::ranges::find(building_public_service_list_, type);
  if (!add) {
    built_public_service_type_list_.erase(type);
    if (listed != building_public_service_list_.end()) building_public_service_list_.erase(listed);
    return;
  }
  built_public_service_type_list_.try_emplace(type, slot);
  if (!complete && listed == building_public_service_list_.end()) {
    building_public_service_list_.push_back(type);
  }
  if (complete && listed != building_public_service_list_.end()) {
    building_public_service_list_.erase(listed);
  }
}

bool PublicServiceManager::IsExitPublicServiceType(EPublicServiceType type) const {
  return built_public_service_type_list_.contains(type);
}

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotByType(
    EPublicServiceType type) const {
  const auto found = built_public_service_type_list_.find(type);
  return found == built_public_service_type_list_.end() ? nullptr : found->second;
}

Ref<PublicServiceSlot> PublicServiceManager::GetPublicServiceSlotByFacilityId(
    int public_service_id) const {
  const PublicServiceRow row = Row(public_service_id);
  return row ? GetPublicServiceSlotByType(row.PSType()) : nullptr;
}

Ref<PublicServiceBuild> PublicServiceManager::GetPublicServiceBuildByType(
    EPublicServiceType type) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotByType(type);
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
  return build ? build->GetFurnitureLevelByUpdateType(furniture_type) : 0;
}

bool PublicServiceManager::GetPublicServiceIsOpened(int public_service_id) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotByFacilityId(public_service_id);
  return slot && slot->GetRemainTime() == 0;
}

int64_t PublicServiceManager::GetPublicServiceUpdateRemainTime(int public_service_id) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotByFacilityId(public_service_id);
  return slot ? slot->GetRemainTime() : -1;
}

Ref<Object> PublicServiceManager::GetBuildTransByPublicServiceID(int slot_id) const {
  const Ref<PublicServiceSlot> slot = GetPublicServiceSlotBySlotId(slot_id);
  return slot ? slot->CDShowPos() : nullptr;
}

int PublicServiceManager::GetAllPublicServiceUseElectric() const {
  int sum = 0;
  for (const auto& [type, slot] : built_public_service_type_list_) {
    if (const PublicServiceRow row = slot ? Row(slot->PublicServiceID()) : PublicServiceRow()) {
      sum += row.NeedElectric();
    }
  }
  return sum;
}

int PublicServiceManager::GetAllPublicServiceUseWater() const {
  int sum = 0;
  for (const auto& [type, slot] : built_public_service_type_list_) {
    if (const PublicServiceRow row = slot ? Row(slot->PublicServiceID()) : PublicServiceRow()) {
      sum += row.NeedWater();
    }
  }
  return sum;
}

bool PublicServiceManager::IsUnlockByCfgId(int public_service_id) const {
  const PublicServiceRow row = Row(public_service_id);
  if (!row) return false;
  if (row.NeedProsperityLv() >= 0) {
    const Ref<ProsperityLevelManager> prosperity = ProsperityLevelManager::Instance();
    if (!prosperity || prosperity->CurProsperityLevel() < row.NeedProsperityLv()) return false;
  }
  return OpenedZoneID() >= row.ZoneLevel();
}

bool PublicServiceManager::IsHasCanBuildPublicService() const {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game) return false;
  for (const auto& [id, slot] : all_public_service_slot_dic_) {
    const PublicServiceRow row = slot ? Row(slot->PublicServiceID()) : PublicServiceRow();
    if (!row || row.ZoneLevel() > OpenedZoneID() || !IsUnlockByCfgId(row.Id()) ||
        IsExitPublicServiceType(row.PSType())) {
      continue;
    }
    // Unlike a shop's, an amenity's price is in whole coins.
    if (game->GetCoin() >= static_cast<float>(row.NeedMoney()) &&
        game->GetElectric() >= row.NeedElectric() && game->GetWater() >= row.NeedWater()) {
      return true;
    }
  }
  return false;
}

void PublicServiceManager::Set3dMusicPlayState(bool state) {
  for (const Ref<AudioEmitter>& emitter : sound_3d_list_) {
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
  SetPublicServiceFurnitureInfo(public_service_id, FurnitureListText(list));
  if (const Ref<PublicServiceBuild> build = GetPublicServiceBuildById(public_service_id)) {
    build->RefreshPublicServiceAbilityData(list);
  }
}

void PublicServiceManager::SavePublicServiceStageInfo(int public_service_id, int stage_index) {
  CommonSceneData::SavePublicServiceStageInfo(public_service_id, stage_index);
}

PublicServiceRow PublicServiceManager::GetPublicServiceInfoByType(EPublicServiceType type) {
  for (const PublicServiceRow& row : PublicServiceReps()) {
    if (row.PSType() == type) return row;
  }
  return {};
}

std::string PublicServiceManager::GetPublicServiceNameByType(EPublicServiceType type) {
  const PublicServiceRow row = GetPublicServiceInfoByType(type);
  return row ? Tr(row.Name()) : std::string();
}

}  // namespace doorstep
