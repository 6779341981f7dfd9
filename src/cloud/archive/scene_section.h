// One district's part of the cloud copy: its balances, zones, supply rooms, mission, and the lists
// of its plots, landmarks, services, finished talks and tenants; then the sections that features
// register for their own (`FeatureSteps::archive`): the rooms, the power plant, the pets, the
// depots. District 1's stands inside the whole-game archive; the others' inside their own records.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/routine.h"

namespace doorstep {

class DistrictSection {
 public:
  // Its members' names; "ExchangeDailyCoun" is spelt so since the first archives.
  static constexpr char DataCoinKey[] = "Coin";
  static constexpr char ExchangeCoinTimeKey[] = "ExchangeTime";
  static constexpr char ExchangeCoinDailyCountKey[] = "ExchangeDailyCoun";
  static constexpr char DataLockZoneIDKey[] = "LockZoneID";
  static constexpr char DataWaterFurnitureInfoKey[] = "WaterFurniture";
  static constexpr char DataElectricFurnitureInfoKey[] = "ElectricFurniture";
  static constexpr char DataRenterZhaomuCountKey[] = "ZhaomuCount";       // and the career
  static constexpr char DataZoneMaxOccupancyRateKey[] = "OccupancyRate";  // and the zone
  static constexpr char DataMissionKey[] = "Mission";
  static constexpr char DataMaxMissionIdKey[] = "MaxMissionId";
  static constexpr char DataFacilityInfoKey[] = "FacilityInfo";
  static constexpr char DataLandMarkInfoKey[] = "LandMarkInfo";
  static constexpr char DataPublicServiceInfoKey[] = "PublicServiceInfo";
  static constexpr char DataTreeHoleInfoKey[] = "TreeHoleInfo";
  static constexpr char DataRenterDataKey[] = "RenterData";

  // A section of nothing saved, as a record that the server does not hold applies it.
  explicit DistrictSection(int scene_id);

  // From the saved game, which holds every change the live district has made by the frame's end.
  void FillSaveData();
  // Appends the section's members to an object that the enclosing writer has opened, the features'
  // after its own. A feature's member that has the name of one of the section's stands in its
  // place.
  void OnGetGameData(std::vector<Json::Member>& object) const;
  // Throws on a required member that is missing or of the wrong type; what was read stays.
  void ParseGameData(const Json& object);
  // Writes the section into the saved game over six frames, and the features' sections after it;
  // the district's lists replace what it holds. The caller holds the commit and has stopped the
  // district.
  Routine ApplyServerGameData() const;

  int SceneId = 0;
  float Coin = 0;
  int ExchangeCoinTime = 0;
  int ExchangeCoinDailyCount = 0;
  int LockZoneID = 0;
  OrderedMap<int, int> RenterZhaomuCountDic;
  OrderedMap<int, int> ZoneMaxOccupancyRateDic;
  std::string WaterFurnitureInfo;
  std::string ElectricFurnitureInfo;  // where the district has an electric room
  std::string Mission;
  int MaxMissionId = 0;
  // Each element is the record's own object, as its owner writes and reads it.
  std::vector<Json> FacilityList;
  std::vector<Json> LandMarkList;
  std::vector<Json> PublicServiceList;
  std::vector<Json> TreeHoleList;
  std::vector<Json> RenterList;
  // By feature, as `WriteFeatureArchive` gives them; null for a feature that has nothing here.
  Json FeatureSections;

  bool operator==(const DistrictSection&) const = default;

 private:
  // The careers whose signings the section counts, by id.
  static constexpr int kFirstRenterType = 1001;
  static constexpr int kLastRenterType = 1080;

  std::string GetWaterFurnitureInfo() const;
  std::string GetElectricFurnitureInfo() const;
  void FillZoneMaxOccupancyRateDic();
  void FillFacilitySaveData();
  void FillPublicServiceSaveData();
  void FillTreeHoleListData();
  void FillRenterListData();
  void FillLandMarkSaveData();

  void ApplyValues() const;
  void ApplyFacilities() const;
  void ApplyPublicServices() const;
  void ApplyRenters() const;
  void ApplyLandMarks() const;
};

}  // namespace doorstep
