#include "save/records/registry.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "decoration/backpack/backpack_server_data.h"
#include "decoration/schemes/building_server_data.h"
#include "platform/base/per_run.h"
#include "platform/storage/prefs.h"
#include "save/records/synced_stamps.h"
#include "save/values/decoration.h"
#include "tables/building_system_room.h"
#include "wire/system_code.h"

namespace doorstep::GameDataManager {
namespace {

using Record = ServerSaveDataBase;
using Family = std::vector<std::shared_ptr<Record>>;

struct Registry {
  std::map<std::string, std::shared_ptr<Record>> records;
  // Keys whose record was dropped while a batch may have been waiting for it.
  std::set<std::string> interrupted;
};

template <typename Kind, typename Make>
std::shared_ptr<Kind> RecordFor(const std::string& key, Make make) {
  Registry& registry = PerRun<Registry>();
  if (!registry.records.contains(key)) {
    const std::shared_ptr<Kind> record = make();
    if (registry.interrupted.erase(key) > 0) record->Interrupt();
    registry.records[key] = record;
  }
  return std::static_pointer_cast<Kind>(registry.records[key]);
}

Family Rooms() {
  Family rooms;
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    rooms.push_back(GetBuildingServerData(room.Id()));
  }
  return rooms;
}

void ForEach(const Family& family, void (Record::*operation)()) {
  for (const auto& record : family) (*record.*operation)();
}

bool AllEnded(const Family& family, bool (Record::*has_ended)() const, bool& all_succeeded) {
  all_succeeded = true;
  for (const auto& record : family) {
    if (!(*record.*has_ended)()) return false;
    if (record->LastOptSystemCode() != SystemCode::SUCCESS) all_succeeded = false;
  }
  return true;
}

Routine Apply(Family family) {
  for (const auto& record : family) {
    co_await NextFrame();
    co_await record->ApplyServerGameData();
  }
}

}  // namespace

std::shared_ptr<BuildingServerData> GetBuildingServerData(int landlord_id) {
  return RecordFor<BuildingServerData>(GetBuildingServerSaveKey(landlord_id), [&] {
    return std::make_shared<BuildingServerData>(GetBuildingLocalData(landlord_id));
  });
}

std::shared_ptr<BackpackServerData> GetBackpackServerData() {
  return RecordFor<BackpackServerData>(BackpackServerSaveKey,
                                       [] { return std::make_shared<BackpackServerData>(); });
}

void SaveLandlordData() { ForEach(Rooms(), &Record::Save); }
void DefaultLandlordData() { ForEach(Rooms(), &Record::DefaultNewestData); }
void LoadLandlordData() { ForEach(Rooms(), &Record::Load); }
Routine ApplyLandlordData() { return Apply(Rooms()); }

bool IsAllLandlordDataSaved(bool& all_succeeded) {
  return AllEnded(Rooms(), &Record::IsSaveCompleted, all_succeeded);
}

bool IsAllLandlordDataLoad(bool& all_succeeded) {
  return AllEnded(Rooms(), &Record::IsLoadCompleted, all_succeeded);
}

void SaveBackpackServerData() { GetBackpackServerData()->Save(); }
void DefaultBackpackServerData() { GetBackpackServerData()->DefaultNewestData(); }
void LoadBackpackServerData() { GetBackpackServerData()->Load(); }

bool IsBackpackServerDataSaved(bool& all_succeeded) {
  return AllEnded({GetBackpackServerData()}, &Record::IsSaveCompleted, all_succeeded);
}

bool IsBackpackServerDataLoad(bool& all_succeeded) {
  return AllEnded({GetBackpackServerData()}, &Record::IsLoadCompleted, all_succeeded);
}

Routine ApplyBackpackServerData() { return Apply({GetBackpackServerData()}); }

Routine ApplyModelServerData() {
  // A piece is in a room or in the backpack, so the two must come from the same copy.
  CommitHold hold;
  co_await ApplyLandlordData();
  co_await ApplyBackpackServerData();
  // Districts 2, 3 and 4 follow, under the apply's own hold.
  hold.Release();
}

void ClearCacheData() {
  ClearServerSaveTimes();
  Registry& registry = PerRun<Registry>();
  for (const auto& [key, record] : std::exchange(registry.records, {})) {
    if (record->HasBeenUsed()) registry.interrupted.insert(key);
    record->Interrupt();
  }
}

}  // namespace doorstep::GameDataManager
