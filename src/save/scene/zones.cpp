/*
 * Answers which zones and special rooms a district has, and keeps its opened zone and recruit
 * totals. Zone ranges come from the ids in the district's row through ZonesOf. The opened zone
 * comes from the running session when the player is in that district, and otherwise from the save,
 * held within that range.
 */
#include "save/scene/zones.h"

#include <algorithm>

#include "config/districts.h"
#include "core/session/game_manager.h"
#include "platform/base/log.h"
#include "tables/enums.h"

namespace doorstep::CommonSceneData {
namespace {

struct Zones {
  int first;
  int last;
};

constexpr SavedFor<int, int> kOpenedZone{"scene{0}open_zone_id"};
constexpr SavedFor<int, int, std::string_view> kRecruitTotal{"scene{0}RenterType{1}", 1};

// A district without zones has zone 1 alone.
Zones ZonesOf(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  const FieldList<int> zones = district ? district.ZoneIdList() : FieldList<int>();
  if (zones.empty()) return {1, 1};
  // Takes the ends of the list without sorting, so the row must list its zones in ascending order;
  // std::clamp below needs first <= last.
  return {zones.front(), zones.back()};
}

Zones ZonesOf(int scene_id, const char* complain_as) {
  // Logs and carries on: an unknown district still gets the range 1 to 1.
  if (!FindDistrict(scene_id)) LogError("Error SceneID : CommonSceneData {}", complain_as);
  return ZonesOf(scene_id);
}

}  // namespace

int GetFirstZoneIdForScene(int scene_id) { return ZonesOf(scene_id, __func__).first; }
int GetMaxZoneIdForScene(int scene_id) { return ZonesOf(scene_id, __func__).last; }

int GetWaterRoomID(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  return district ? district.WaterRoomId() : -1;
}

int GetElectricRoomID(int scene_id) {
  const BigSceneRow district = FindDistrict(scene_id);
  return district ? district.ElectricRoomId() : -1;
}

int GetSceneOpenedZoneIdBySceneId(int scene_id) {
  const Ref<GameManager> session = GameManager::Instance();
  // Without a session, or with one in another district, the saved zone answers.
  const bool is_live = session && session->CurSceneID() == scene_id;
  return is_live ? session->CurSceneOpenedZoneID() : GetSavedOpenedZoneId(scene_id);
}

int GetSavedOpenedZoneId(int scene_id) {
  // A damaged save may hold any number, and the district's zones are counted from it.
  const Zones zones = ZonesOf(scene_id, __func__);
  // With zones 4 to 6, a saved 9 reads as 6 and a saved 2 as 4.
  return std::clamp(kOpenedZone.Or(scene_id, zones.first), zones.first, zones.last);
}

// Stores the number unchecked; the range is applied on reading.
void SaveSceneOpenedZoneId(int scene_id, int opened_zone_id) {
  kOpenedZone.Set(scene_id, opened_zone_id);
}

int GetZhaoMuTotalNum(RenterType renter_type, int scene_id) {
  return kRecruitTotal(scene_id, EnumName(renter_type));
}

// Takes the district first, while the getter takes the renter type first.
void SetZhaomuTotalNum(int scene_id, RenterType renter_type, int num) {
  kRecruitTotal.Set(scene_id, EnumName(renter_type), num);
}

}  // namespace doorstep::CommonSceneData
