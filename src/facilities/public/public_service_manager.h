#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "tables/enums.h"

namespace doorstep {

class AudioEmitter;
class PublicServiceBuild;
class PublicServiceRow;
class PublicServiceSlot;

// The district's amenity plots, each of which builds one amenity once. Like the shops' registry,
// at most one of each kind is present, from the first frame of its construction. It also keeps the
// amenities' sounds, which the settings switch on and off together.
class PublicServiceManager : public SingletonNoNewScript<PublicServiceManager> {
 public:
  void AddPublicService(int slot_id, Ref<PublicServiceSlot> slot);
  Ref<PublicServiceSlot> GetPublicServiceSlotBySlotId(int slot_id) const;
  void ChangeBuiltPublicServiceTypeList(Ref<PublicServiceSlot> slot, int public_service_id,
                                        bool add, bool complete = true);
  bool IsExitPublicServiceType(EPublicServiceType type) const;
  Ref<PublicServiceSlot> GetPublicServiceSlotByType(EPublicServiceType type) const;
  Ref<PublicServiceSlot> GetPublicServiceSlotByFacilityId(int public_service_id) const;
  Ref<PublicServiceBuild> GetPublicServiceBuildByType(EPublicServiceType type) const;
  Ref<PublicServiceBuild> GetPublicServiceBuildById(int public_service_id) const;
  int GetPublicSeriviceFurnitureLevelByType(EPublicServiceType type, int furniture_type) const;
  // Built, or its construction's time is up.
  bool GetPublicServiceIsOpened(int public_service_id) const;
  int64_t GetPublicServiceUpdateRemainTime(int public_service_id) const;
  Ref<Object> GetBuildTransByPublicServiceID(int slot_id) const;
  int GetAllPublicServiceUseElectric() const;
  int GetAllPublicServiceUseWater() const;

  bool IsUnlockByCfgId(int public_service_id) const;
  bool IsHasCanBuildPublicService() const;

  void Set3dMusicPlayState(bool state);
  void AddSound3DList(Ref<AudioEmitter> emitter);

  static void SetPublicServiceFurnitureInfo(int public_service_id, const std::string& info);
  void SavePublicServiceFurnitureInfo(const std::vector<int>& list, int public_service_id);
  static void SavePublicServiceStageInfo(int public_service_id, int stage_index);

  static PublicServiceRow GetPublicServiceInfoByType(EPublicServiceType type);
  static std::string GetPublicServiceNameByType(EPublicServiceType type);

 private:
  std::map<int, Ref<PublicServiceSlot>> all_public_service_slot_dic_;
  std::map<EPublicServiceType, Ref<PublicServiceSlot>> built_public_service_type_list_;
  std::vector<EPublicServiceType> building_public_service_list_;
  std::vector<Ref<AudioEmitter>> sound_3d_list_;
};

}  // namespace doorstep
