#pragma once

#include <map>
#include <memory>

#include "decoration/schemes/building_save_data.h"
#include "platform/scene/parts.h"
#include "ui/base/singleton.h"

namespace doorstep {

class BuildingServerData;
class BuildingSystemLocalData;

// A decoration scene's room: which of the landlord's rooms it shows, its cloud record and local
// data, its music and its roof, and the prices of ready-made plans for it.
//
//   <Object with="BuildingSystemManager" landlordId="1" roof="Roof"/>
class BuildingSystemManager final : public SingletonNoNewScript<BuildingSystemManager> {
 public:
  using FurnitureData = std::map<int, int>;            // furniture id to pieces
  using SchemeData = std::map<int, BuildingSaveData>;  // by index

  struct Cost {
    int decoration_coin = 0;
    int diamond = 0;

    bool operator==(const Cost&) const = default;
  };

  int LandlordId() const { return landlord_id_; }
  BuildingSystemLocalData& SaveLocalDataMgr();
  std::shared_ptr<BuildingServerData> ServerData() const { return server_data_; }

  // A plan's records, empty when it or its file is missing; they are stored nowhere.
  SchemeData GetSchemeData(int scheme_id) const;
  // A counted piece once per record, an unlimited one once.
  static FurnitureData ConvertSchemeDataToFurnitureData(const SchemeData& scheme);
  static Cost CalculateSchemeDataCost(const FurnitureData& furniture);
  static Cost CalculateSchemeDataCost(const SchemeData& scheme);
  // What the backpack lacks of what is needed, and its price. Pieces standing in rooms do not
  // count.
  static FurnitureData CalculateFurnitureDataStillNeedCost(const FurnitureData& needed, Cost& cost);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Value<int> landlord_id_{this, "landlordId", 1};
  OptionalChild<Object> roof_{this, "Roof"};
  std::shared_ptr<BuildingServerData> server_data_;
  BuildingSystemLocalData* local_data_ = nullptr;
};

}  // namespace doorstep
