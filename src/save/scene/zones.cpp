#include "save/scene/zones.h"

#include <algorithm>
#include <iterator>

#include "core/session/game_manager.h"
#include "platform/base/log.h"
#include "tables/enums.h"

namespace doorstep::CommonSceneData {
namespace {

struct District {
  int first_zone;
  int last_zone;
  int water_room;
  int electric_room;
};

constexpr District kDistricts[] = {
    {1, 3, 10104, 10105}, {4, 6, 20104, 20105}, {7, 9, 70104, 70105}, {10, 12, 100104, 100105}};
constexpr District kNoDistrict{1, 1, -1, -1};

constexpr SavedFor<int, int> kOpenedZone{"scene{0}open_zone_id"};
constexpr SavedFor<int, int, std::string_view> kRecruitTotal{"scene{0}RenterType{1}", 1};

const District& DistrictOf(int scene_id, const char* complain_as = nullptr) {
  if (scene_id >= 1 && scene_id <= std::ssize(kDistricts)) return kDistricts[scene_id - 1];
  if (complain_as) LogError("Error SceneID : CommonSceneData {}", complain_as);
  return kNoDistrict;
}

}  // namespace

int GetFirstZoneIdForScene(int scene_id) { return DistrictOf(scene_id, __func__).first_zone; }
int GetMaxZoneIdForScene(int scene_id) { return DistrictOf(scene_id, __func__).last_zone; }
int GetWaterRoomID(int scene_id) { return DistrictOf(scene_id).water_room; }
int GetElectricRoomID(int scene_id) { return DistrictOf(scene_id).electric_room; }

int GetSceneOpenedZoneIdBySceneId(int scene_id) {
  const Ref<GameManager> session = GameManager::Instance();
  const bool is_live = session && session->CurSceneID() == scene_id;
  return is_live ? session->CurSceneOpenedZoneID() : GetSavedOpenedZoneId(scene_id);
}

int GetSavedOpenedZoneId(int scene_id) {
  // A damaged save may hold any number, and the district's zones are counted from it.
  const District& district = DistrictOf(scene_id, __func__);
  return std::clamp(kOpenedZone.Or(scene_id, district.first_zone), district.first_zone,
                    district.last_zone);
}

void SaveSceneOpenedZoneId(int scene_id, int opened_zone_id) {
  kOpenedZone.Set(scene_id, opened_zone_id);
}

int GetZhaoMuTotalNum(RenterType renter_type, int scene_id) {
  return kRecruitTotal(scene_id, EnumName(renter_type));
}

void SetZhaomuTotalNum(int scene_id, RenterType renter_type, int num) {
  kRecruitTotal.Set(scene_id, EnumName(renter_type), num);
}

}  // namespace doorstep::CommonSceneData
