#pragma once

#include <map>
#include <string>
#include <vector>

#include "facilities/venues/venue_manager.h"
#include "tables/enums.h"
#include "ui/base/singleton.h"

namespace doorstep {

class AudioEmitter;
class PublicServiceBuild;
class PublicServiceRow;
class PublicServiceSlot;

// The district's amenity plots, each of which builds one amenity once. It also keeps the
// amenities' sounds, which the settings switch on and off together.
class PublicServiceManager final : public SingletonNoNewScript<PublicServiceManager, VenueManager> {
 public:
  Ref<PublicServiceSlot> GetPublicServiceSlotBySlotId(int slot_id) const;
  bool IsExitPublicServiceType(EPublicServiceType type) const {
    return IsPresent(static_cast<int>(type));
  }
  Ref<PublicServiceSlot> GetPublicServiceSlotByType(EPublicServiceType type) const;
  Ref<PublicServiceSlot> GetPublicServiceSlotByFacilityId(int public_service_id) const;
  Ref<PublicServiceBuild> GetPublicServiceBuildByType(EPublicServiceType type) const;
  Ref<PublicServiceBuild> GetPublicServiceBuildById(int public_service_id) const;
  int GetPublicSeriviceFurnitureLevelByType(EPublicServiceType type, int furniture_type) const;
  // Built, or its construction's time is up.
  bool GetPublicServiceIsOpened(int public_service_id) const;
  int64_t GetPublicServiceUpdateRemainTime(int public_service_id) const;
  Ref<Object> GetBuildTransByPublicServiceID(int slot_id) const;
  int GetAllPublicServiceUseElectric() const { return UsedElectric(); }
  int GetAllPublicServiceUseWater() const { return UsedWater(); }

  bool IsUnlockByCfgId(int public_service_id) const { return IsUnlocked(public_service_id); }
  bool IsHasCanBuildPublicService() const { return CanBuildAny(); }
  // Unlike a shop's, an amenity's price is in whole coins.
  std::optional<VenueTerms> Terms(int public_service_id) const override;

  void Set3dMusicPlayState(bool state);
  void AddSound3DList(Ref<AudioEmitter> emitter);

  static void SetPublicServiceFurnitureInfo(int public_service_id, const std::string& info);
  void SavePublicServiceFurnitureInfo(const std::vector<int>& list, int public_service_id);
  static void SavePublicServiceStageInfo(int public_service_id, int stage_index);

  static PublicServiceRow GetPublicServiceInfoByType(EPublicServiceType type);
  static std::string GetPublicServiceNameByType(EPublicServiceType type);

 private:
  // The amenity of each plot.
  std::vector<int> Candidates() const override;

  std::vector<Ref<AudioEmitter>> sound_3d_list_;
};

}  // namespace doorstep
