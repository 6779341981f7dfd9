// The cloud record of a decoration mission in progress: the layout of its map. Unlike the other
// records it keeps the stamp that the server holds in the saved game as well, so that a record made
// again for the same mission, in a later run, knows it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "save/records/server_save_data_base.h"

namespace doorstep {

class MissionBuildingSystemLocalData;

class MissionBuildingServerData final : public ServerSaveDataBase {
 public:
  // Counts as saved and loaded until a sequence uses it.
  explicit MissionBuildingServerData(int mission_id);

  int MissionId() const { return mission_id_; }
  std::string SaveServerTimeKey() const { return ServerSaveKey() + "ServerTime"; }
  std::string SaveServerTime() const;

  // From now on the layout's changes stamp this record.
  void SetLocalData(std::unique_ptr<MissionBuildingSystemLocalData> local_data);
  MissionBuildingSystemLocalData& GetLocalData() const { return *local_data_; }

  // Takes the kept stamp as the one the server holds.
  void SyncLocalServerTime();
  // For a finished mission whose own data is already cleared: sends the empty layout up, unless the
  // server never had one.
  void ClearLocalData2Server();

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override;
  Routine WriteLocalData(const ServerDataBase& payload) override;
  void OnSyncServerTime(const std::string& server_time) override;

  int mission_id_;
  std::unique_ptr<MissionBuildingSystemLocalData> local_data_;
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// Made when first asked for, with its layout loading from the saved game.
std::shared_ptr<MissionBuildingServerData> GetMissionBuildingServerData(int mission_id);
// When a mission is finished and its data cleared.
void RemoveMissionBuildingServerData(int mission_id);

bool IsAllMissionLocalDataLoaded();
void SaveMissionBuildingData();
bool IsMissionBuildingDataSaved(bool& all_succeeded);
// Ends the missions' uploads as failed; a reply on its way is ignored.
void InterruptMissionBuildingData();
// `server_in_progress_mission_ids` are the ids, joined by "|", that the downloaded archive lists.
void LoadMissionBuildingData(std::string_view server_in_progress_mission_ids);
bool IsAllMissionBuildingDataLoad(bool& all_succeeded);
Routine ApplyMissionBuildingData();
// After an apply: the boot makes the records again from the restored game.
void OnRestartGame2LoginScene();

}  // namespace doorstep::GameDataManager
