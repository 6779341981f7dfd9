#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/ordered_map.h"
#include "rooms/building_zone.h"
#include "rooms/room_info.h"
#include "ui/base/singleton.h"

namespace doorstep {

class RoomRow;
class SceneRow;
class TreeHoleRow;
struct CanConsultInfo;

// The district's register of rooms: zones, which are its children, hold units, and units hold
// rooms. It finds them, keeps their build timers, and sums their rent, water and electricity.
class RoomManager : public SingletonNoNewScript<RoomManager> {
 public:
  // Once, as the district is entered.
  void Init();
  bool IsInit() const { return init_; }
  // For the units. The first building to claim an id keeps it.
  void Register(Ref<Upgradable> building);

  // Look-ups. Each gives none for what is not there.

  template <class T = RoomInfo>
  Ref<T> GetRoomByID(int room_id) const {
    return total_room_dic_.ValueOr(room_id, nullptr).As<T>();
  }
  const OrderedMap<int, Ref<Upgradable>>& TotalRoomDic() const { return total_room_dic_; }
  // The rentable ones, in the scene's order.
  const std::vector<Ref<RoomInfo>>& Rooms() const { return rooms_; }
  const std::vector<Ref<BuildingZone>>& ZoneList() const { return zone_list_; }
  Ref<BuildingZone> GetZoneByZoneID(int zone_id) const;
  Ref<BuildingZone> GetZoneByRoomID(int room_id) const;
  Ref<BuildingUnit> GetBuildUnit(int zone_index, int unit_index) const;
  Ref<Object> GetBuildTransByRoomID(int room_id) const;
  Ref<Object> GetDeliveryStateTransByRoomID(int room_id) const;

  // Construction

  // Seconds left; 0 when finished, and -1 when not begun.
  int64_t GetRoomUpdateRemainTime(int room_id) const;
  std::string GetRoomUpdateRemainTimeStr(int room_id) const;
  bool GetRoomIsOpened(int room_id) const { return GetRoomUpdateRemainTime(room_id) == 0; }
  int64_t GetRoomBuildEndTime(int room_id) const;
  // Goes up with every end time written, so that what is read from them can be kept.
  uint32_t BuildEndTimeChanges() const { return build_info_changes_; }
  // Starts the work.
  void SaveBuildEndTime(int room_id);
  // Takes ten minutes off work that is under way.
  void ReduceBuildTime(int room_id);
  void FastFinishBuilding(int room_id) { SetEndTime(room_id, -1); }
  void RestBuildingTime(int room_id) { SetEndTime(room_id, 0); }
  void SaveFinishBuilding(int room_id, int64_t end_time);
  // Whether a room can be built, or the next zone opened, right now.
  bool HasCanBuildRoom() const;

  // Figures

  // Coins for one game hour. Also writes each let room's daily income.
  float GetRentCoin() const;
  // Finished rooms: those in open zones, and those with a tenant.
  int GetOwnRoomCount() const;
  int GetHaveRenterRoomCount() const;
  // How far any room of the game is furnished, in per cent.
  float GetOneRoomComplete(int room_id) const;
  // The pets' praise rate of the rooms in the opened zones (see PetCommentRate).
  float GetOfflinePetComment() const;

  // What finished rooms' furniture uses.
  int GetAllRoomUseWater() const { return SumFinished(&Upgradable::TotalUsedWater); }
  int GetAllRoomUseElectric() const { return SumFinished(&Upgradable::TotalUsedEnergy); }
  // What building the rooms of the open zones has taken.
  int GetAllRoomBuildUseWater() const;
  int GetAllRoomBuildUseElectric() const;
  // What the rooms that come with a zone take.
  int GetDefaultOpendRoomUseWaterByZoneId(int zone_id) const;
  int GetDefaultOpendRoomUseElectricByZoneId(int zone_id) const;
  // The water, or the electricity, that opening a zone takes, those rooms included.
  int GetRealSceneExpend(SceneRow zone, bool water) const;

  // Adds every room whose tenants are exactly the cast of a trouble. False if there is none.
  bool CheckAllRoomTroubleConsult(CanConsultInfo& result, TreeHoleRow trouble) const;
  // Takes out the first of this career and gender who has not had a trouble yet.
  static Ref<RenterStateData> RemoveValidRenter(std::vector<Ref<RenterStateData>>& renters,
                                                int career, int gender);

  // The room panel's arrows go round the finished rooms of a unit.
  void SkipToPreRoomUpdateUI(int room_id) const { SkipRoomUpdateUI(room_id, -1); }
  void SkipToNextRoomUpdateUI(int room_id) const { SkipRoomUpdateUI(room_id, +1); }

 private:
  void SetEndTime(int room_id, int64_t end_time);
  bool CanOpenNextZone() const;
  int SumFinished(int (Upgradable::*use)() const) const;
  int SumInOpenZones(int (RoomRow::*use)() const) const;
  int SumComingWithZone(int zone_id, int (RoomRow::*use)() const) const;
  void SkipRoomUpdateUI(int room_id, int step) const;

  Children<BuildingZone> zone_list_{this, "."};
  OrderedMap<int, Ref<Upgradable>> total_room_dic_;
  std::vector<Ref<RoomInfo>> rooms_;
  std::unordered_map<int, int64_t> build_info_dic_;  // End times, as they are saved.
  uint32_t build_info_changes_ = 0;
  bool init_ = false;
};

}  // namespace doorstep
