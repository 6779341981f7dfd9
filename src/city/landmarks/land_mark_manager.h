// The landmarks: those the player owns, each zone's, the slots of the district in view, and the
// placing, taking down and collecting of them. It lasts for the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"
#include "tables/land_mark.h"
#include "ui/base/singleton.h"

namespace doorstep {

class LandMarkBuild;
class LandMarkSlot;
class Sprite;

// The table gives its first row for id 0, which names no landmark here; this gives none.
LandMarkRow FindLandMark(int id);

class LandMarkManager : public Singleton<LandMarkManager> {
 public:
  // Reads the owned list and asks the server for the rates, once until the next Release.
  void Init();
  // The soft restart reads everything anew.
  void Release();

  void RequestLandMarkRateInfo(int code, const std::string& data);
  const std::map<std::string, int>& LandMarkRateDic() const { return land_mark_rate_dic_; }

  void AddLandMarkSlot(int slot_id, Ref<LandMarkSlot> slot);
  void ClearAllLandMarkSlotDic() { slots_.clear(); }
  Ref<LandMarkSlot> GetLandMarkSlotBySlotId(int slot_id) const;
  Ref<LandMarkSlot> GetLandMarkPlaceSlot(int land_mark_id) const;

  bool bHaveOneLandMark(int land_mark_id);
  bool AddLandMarkIdIntoList(int land_mark_id);
  const std::vector<int>& LandMarkList();
  void RewardLandMark(int land_mark_id);

  static Sprite GetLandMarkIconSprite(int land_mark_id, bool owned);
  static bool IsLandMarkPlaced(int land_mark_id);
  static float GetLandMarkCollectionCoin(int land_mark_id);
  void GetZoneLandMarkBuildList(std::vector<Ref<LandMarkBuild>>& list, int zone_id) const;
  const std::vector<int>* GetZoneLandMarkIdList(int zone_id);

  // Only a landmark the player owns is placed.
  void PlaceOneLandMark(int land_mark_id);
  void CancelPlaceOneLandMark(int land_mark_id);
  void GainPLaceLandMarkCoin(int scene_id, int slot_id);
  // Takes the player to the book, in the highest district, with that career chosen.
  void GotoCollectionUI(int renter_type);
  bool IsPlacing() const { return placing_; }

 private:
  Routine BeginPlaceLandMark(LandMarkRow row, bool change_scene);
  // Where the camera looks to show a slot: the middle of the zone's slots in the scene in view,
  // clear of the HUD's side buttons, so that the other landmark of the zone shows beside it.
  Vec2 ViewOfZone(int zone_id, const Ref<LandMarkSlot>& slot) const;
  Routine BeginGotoCollectionUI(int renter_type);
  void BuildZoneList();

  bool init_ = false;
  bool placing_ = false;
  std::vector<int> land_mark_list_;
  std::map<int, std::vector<int>> land_mark_zone_list_;
  std::map<std::string, int> land_mark_rate_dic_;
  OrderedMap<int, Ref<LandMarkSlot>> slots_;
};

}  // namespace doorstep
