/*
 * Holds the run's local state of each room and steps the rooms' and the backpack's save records
 * through saving, loading and applying. Both families are passed as lists of the common record
 * base, so one set of helpers serves them. A caller starts Save or Load, polls the matching check
 * until it returns true, and runs Apply for what was loaded.
 */
#include "decoration/house_records.h"

#include <map>
#include <vector>

#include "decoration/backpack/backpack_local_data.h"
#include "decoration/backpack/backpack_server_data.h"
#include "decoration/schemes/building_server_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/per_run.h"
#include "platform/storage/prefs.h"
#include "save/records/registry.h"
#include "save/records/synced_stamps.h"
#include "save/values/decoration.h"
#include "tables/building_system_room.h"
#include "wire/system_code.h"

namespace doorstep::GameDataManager {
namespace {

using Record = ServerSaveDataBase;
using Family = std::vector<std::shared_ptr<Record>>;

// The nodes of a std::map stay where they are, so a reference handed out by GetBuildingLocalData
// survives the adding of other rooms.
struct LandlordRooms {
  std::map<int, BuildingSystemLocalData> by_id;
};

// The wallet's decoration coins go through the backpack, so that its record hears of them.
[[maybe_unused]] const bool decoration_coins_kept =
    KeepDecorationCoinsWith([](int coin) { GetBackpackLoadData().SetDecorationCoin(coin); });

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

// The flag means something only once the function returns true: with the second of three records
// still running, it tells of the first alone. An empty family has ended and succeeded.
bool AllEnded(const Family& family, bool (Record::*has_ended)() const, bool& all_succeeded) {
  all_succeeded = true;
  for (const auto& record : family) {
    if (!(*record.*has_ended)()) return false;
    if (record->LastOptSystemCode() != SystemCode::SUCCESS) all_succeeded = false;
  }
  return true;
}

// The family is taken by value because a coroutine keeps its parameters in its frame; a reference
// to the caller's temporary list would dangle after the first suspension. Waiting a frame before
// each record spreads the work.
Routine Apply(Family family) {
  for (const auto& record : family) {
    co_await NextFrame();
    co_await record->ApplyServerGameData();
  }
}

}  // namespace

// The id serves as the key and as the constructor's argument. Only the call that creates the free
// room marks it as bought, while the schemes' load is asked for on every call.
BuildingSystemLocalData& GetBuildingLocalData(int landlord_id, bool reset_init) {
  const auto [entry, added] = PerRun<LandlordRooms>().by_id.try_emplace(landlord_id, landlord_id);
  BuildingSystemLocalData& room = entry->second;
  if (added && landlord_id == BuildingSystemLocalData::kFreeRoomId) room.SetHasBuy(true);
  room.LoadAllSchemeData(reset_init);
  return room;
}

BackpackLocalData& GetBackpackLoadData() { return GetBackpackServerData()->GetLocalData(); }

// Looks at the scheme in use in each room; a piece that stands only in another scheme does not
// count.
bool GetFurnitureIsPlaced(int furniture_id) {
  for (const BuildingSystemRoomRow room : BuildingSystemRoomReps()) {
    const auto scheme = GetBuildingLocalData(room.Id()).GetCurrentBuildingSchemeData();
    if (scheme && scheme->GetFurnitureIsPlacedInSceneById(furniture_id)) return true;
  }
  return false;
}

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
  // One after the other: the backpack starts only when every room has been applied.
  co_await ApplyLandlordData();
  co_await ApplyBackpackServerData();
  // Districts 2, 3 and 4 follow, under the apply's own hold.
  hold.Release();
}

}  // namespace doorstep::GameDataManager
