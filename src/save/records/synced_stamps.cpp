/*
 * Holds a table from record key to the stamp that the server is known to have, and copies part of
 * it into and out of the archive. Records set an entry after a sync and compare against it before
 * using the network. Two values never count as a match: the empty stamp, and the "none" that
 * GetServerSaveTime leaves for a key it did not know.
 */
#include "save/records/synced_stamps.h"

#include <map>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "tables/big_scene.h"

namespace doorstep::GameDataManager {
namespace {

struct SyncedStamps : std::map<std::string, std::string> {};

SyncedStamps& ServerSaveTimeDic() { return PerRun<SyncedStamps>(); }

std::vector<std::string> ArchivedKeys() {
  std::vector<std::string> keys;
  // Stored archives have a room's stamp for each district, however many rooms there are.
  for (int id = 1; id <= BigSceneReps().Count(); ++id) keys.push_back(GetBuildingServerSaveKey(id));
  // Mission records are not listed, so their stamps stay out of the archive.
  keys.insert(keys.end(), {BackpackServerSaveKey, Scene2ServerSaveKey, Scene3ServerSaveKey,
                           Scene4ServerSaveKey});
  return keys;
}

}  // namespace

std::string GetBuildingServerSaveKey(int landlord_id) {
  return Concat("LandlordHouseSaveKey", landlord_id);
}

std::string GetMissionBuildingServerSaveKey(int mission_id) {
  return Concat("LandlordMissionSaveKey", mission_id);
}

std::optional<std::string> GetServerSaveTime(const std::string& key) {
  // Reading adds the missing entry, so writing the archive also changes the table.
  const auto [entry, added] = ServerSaveTimeDic().try_emplace(key, "none");
  return added ? std::nullopt : std::optional(entry->second);
}

void SetServerSaveTime(const std::string& key, std::string stamp) {
  ServerSaveTimeDic()[key] = std::move(stamp);
}

bool IsServerSaveTime(const std::string& key, const std::string& stamp) {
  // Uses find because operator[] would insert an empty entry for an unknown key.
  const auto entry = ServerSaveTimeDic().find(key);
  return entry != ServerSaveTimeDic().end() && entry->second == stamp && !stamp.empty() &&
         stamp != "none";
}

void ClearServerSaveTimes() { ServerSaveTimeDic().clear(); }

void WriteServerSaveTime(Json& archive) {
  for (const std::string& key : ArchivedKeys()) archive.Set(key, ToJson(GetServerSaveTime(key)));
}

void ParseLoadJsonData(const Json& archive) {
  for (const std::string& key : ArchivedKeys()) {
    const Json* stamp = archive.Find(key);
    // A null member leaves the table's entry as it is, while an absent one sets it to the empty
    // stamp, which forces a sync.
    if (!stamp || !stamp->IsNull()) SetServerSaveTime(key, stamp ? stamp->ToString() : "");
  }
}

}  // namespace doorstep::GameDataManager
