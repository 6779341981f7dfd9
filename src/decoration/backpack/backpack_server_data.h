#pragma once

#include "save/records/server_save_data_base.h"

namespace doorstep {

class BackpackLocalData;

// The cloud record of the backpack, with the decoration coins, the theme shop and the bank's
// counters. Making it loads the backpack, whose changes stamp it from then on.
class BackpackServerData : public ServerSaveDataBase {
 public:
  BackpackServerData();

  // The same object for the whole run, whatever becomes of this record.
  BackpackLocalData& GetLocalData() const;

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override;
  Routine WriteLocalData(const ServerDataBase& payload) override;
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// Made when first asked for, and forgotten at a sign-in.
std::shared_ptr<BackpackServerData> GetBackpackServerData();

}  // namespace doorstep::GameDataManager
