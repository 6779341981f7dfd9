// One district's part of the cloud copy: its balances, zones, supply rooms, mission, and the lists
// of its plots, landmarks, services, finished talks, tenants and rooms. District 1's stands inside
// the whole-game archive; the others' inside their own records.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace doorstep {

class DistrictSection {
 public:
  explicit DistrictSection(int scene_id);

  // From the saved game, which holds every change the live district has made by the frame's end.
  void FillSaveData();
  // Appends the section's members to an object that the enclosing writer has opened.
  void OnGetGameData(std::vector<Json::Member>& object) const;
  // Throws on a required member that is missing or of the wrong type; what was read stays.
  void ParseGameData(const Json& object);

  int SceneId = 0;
  float Coin = 0;
  int ExchangeCoinTime = 0;
  int ExchangeCoinDailyCount = 0;
  int LockZoneID = 0;
  OrderedMap<int, int> RenterZhaomuCountDic;
  OrderedMap<int, int> ZoneMaxOccupancyRateDic;
  std::string WaterFurnitureInfo;
  std::string ElectricFurnitureInfo;
  std::string Mission;
  int MaxMissionId = 0;
  // Each element is the record's own object, as its owner writes and reads it.
  std::vector<Json> FacilityList;
  std::vector<Json> LandMarkList;
  std::vector<Json> PublicServiceList;
  std::vector<Json> TreeHoleList;
  std::vector<Json> RenterList;
  std::vector<Json> RoomFurnitureList;

  bool operator==(const DistrictSection&) const = default;
};

}  // namespace doorstep
