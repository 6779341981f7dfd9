// The landlord's rooms and the backpack, as the cloud save steps through their records in batches.
// Each family has the same six operations. Save and Load only start the work. The two checks are
// polled: they return whether it has ended, and then `all_succeeded` says how. Default declares
// that the server holds nothing.
#pragma once

#include "platform/scene/routine.h"

namespace doorstep::GameDataManager {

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

// Applies both families, all or nothing.
Routine ApplyModelServerData();

}  // namespace doorstep::GameDataManager
