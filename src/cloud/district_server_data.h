// The records of the districts after the first: each district's section, as the first district's
// stands in the archive, with the sections of its features. They go up and come down at every save
// and load, whatever their stamps say.
#pragma once

#include <vector>

#include "save/records/server_save_data_base.h"

namespace doorstep {

class DistrictServerData final : public ServerSaveDataBase {
 public:
  // A district after the first.
  explicit DistrictServerData(int scene_id);

  int SceneId() const { return scene_id_; }

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override;
  Routine WriteLocalData(const ServerDataBase& payload) override;

  int scene_id_;
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// The districts that have a record of their own: every one after the first, whose section stands
// in the whole-game archive. In the table's order.
std::vector<int> RecordedDistrictIds();

// A district's record, made when first asked for and forgotten at each sign-in.
std::shared_ptr<DistrictServerData> GetSceneServerData(int scene_id);
void SaveSceneServerData(int scene_id);
bool IsSceneServerDataSaved(int scene_id, bool& succeeded);
void LoadSceneServerData(int scene_id);
bool IsSceneServerDataLoad(int scene_id, bool& succeeded);
void DefaultSceneServerData(int scene_id);
// Each recorded district in turn.
Routine ApplySceneServerData();
void ClearSceneServerData();

}  // namespace doorstep::GameDataManager
