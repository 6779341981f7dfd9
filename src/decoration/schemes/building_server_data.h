#pragma once

#include "save/records/server_save_data_base.h"

namespace doorstep {

class BuildingSystemLocalData;

// The cloud record of one of the landlord's rooms: its five layouts and their names, and whether it
// is bought.
class BuildingServerData : public ServerSaveDataBase {
 public:
  // From now on the room's changes stamp this record.
  explicit BuildingServerData(BuildingSystemLocalData& room);

  int LandlordId() const;
  BuildingSystemLocalData& GetLocalData() const { return room_; }

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override;
  Routine WriteLocalData(const ServerDataBase& payload) override;

  BuildingSystemLocalData& room_;  // lasts for the run
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// Made when first asked for, and forgotten at a sign-in.
std::shared_ptr<BuildingServerData> GetBuildingServerData(int landlord_id);

}  // namespace doorstep::GameDataManager
