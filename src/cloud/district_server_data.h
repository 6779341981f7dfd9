// The records of districts 2 to 4: each district's section, as district 1's stands in the archive,
// and what only that district has. They go up and come down at every save and load, whatever
// their stamps say.
#pragma once

#include "save/records/server_save_data_base.h"

namespace doorstep {

class DistrictServerData final : public ServerSaveDataBase {
 public:
  // 2, 3 or 4.
  explicit DistrictServerData(int scene_id);

  int SceneId() const { return scene_id_; }

 private:
  std::unique_ptr<ServerDataBase> GetServerData() override;
  Routine WriteLocalData(const ServerDataBase& payload) override;

  int scene_id_;
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// District 2, 3 or 4's record, made when first asked for and forgotten at each sign-in.
std::shared_ptr<DistrictServerData> GetSceneServerData(int scene_id);
void SaveSceneServerData(int scene_id);
bool IsSceneServerDataSaved(int scene_id, bool& succeeded);
void LoadSceneServerData(int scene_id);
bool IsSceneServerDataLoad(int scene_id, bool& succeeded);
void DefaultSceneServerData(int scene_id);
// Districts 2, 3 and 4 in turn.
Routine ApplySceneServerData();
void ClearSceneServerData();

}  // namespace doorstep::GameDataManager
