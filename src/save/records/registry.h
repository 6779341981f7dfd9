// The keyed records of the signed-in account, and the batches that the cloud save steps through.
// Each record is made when it is first asked for.
#pragma once

#include <memory>

#include "platform/scene/routine.h"

namespace doorstep {
class BackpackServerData;
class BuildingServerData;
}  // namespace doorstep

namespace doorstep::GameDataManager {

std::shared_ptr<BuildingServerData> GetBuildingServerData(int landlord_id);
std::shared_ptr<BackpackServerData> GetBackpackServerData();

// Each family has the same six operations. Save and Load only start the work. The two checks are
// polled: they return whether it has ended, and then `all_succeeded` says how. Default declares
// that the server holds nothing.

void SaveLandlordData();
bool IsAllLandlordDataSaved(bool& all_succeeded);
void DefaultLandlordData();
void LoadLandlordData();
bool IsAllLandlordDataLoad(bool& all_succeeded);
Routine ApplyLandlordData();

void SaveBackpackServerData();
bool IsBackpackServerDataSaved(bool& all_succeeded);
void DefaultBackpackServerData();
void LoadBackpackServerData();
bool IsBackpackServerDataLoad(bool& all_succeeded);
Routine ApplyBackpackServerData();

// The forced records of districts 2 to 4 are the cloud save's (cloud/district_server_data.h).
// TODO(MissionBuildingServerData): the missions' records, and OnRestartGame2LoginScene.

// Applies every family but the missions, all or nothing.
Routine ApplyModelServerData();

// For a sign-in: forgets the records and what was synced. A batch that is running ends as failed.
void ClearCacheData();

}  // namespace doorstep::GameDataManager
