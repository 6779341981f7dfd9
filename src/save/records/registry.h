// The keyed records of the signed-in account. Each is made when it is first asked for, by the
// feature whose record it is, and forgotten at a sign-in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "save/records/server_save_data_base.h"

namespace doorstep::GameDataManager {

using MakeRecord = std::function<std::shared_ptr<ServerSaveDataBase>()>;

// The record under `key`, which `make` makes if there is none. A key is always of the same kind:
//   RecordFor<BackpackServerData>(BackpackServerSaveKey, [] { return ...; })
std::shared_ptr<ServerSaveDataBase> RecordFor(const std::string& key, const MakeRecord& make);

template <class Kind, class Make>
std::shared_ptr<Kind> RecordFor(const std::string& key, Make make) {
  return std::static_pointer_cast<Kind>(RecordFor(key, MakeRecord(std::move(make))));
}

// The landlord's rooms and the backpack are the decoration's (decoration/house_records.h).
// The forced records of districts 2 to 4 are the cloud save's (cloud/district_server_data.h).
// The missions' records are the cloud save's too (cloud/mission_building_server_data.h).

// For a sign-in: forgets the records and what was synced. A batch that is running ends as failed.
void ClearCacheData();

}  // namespace doorstep::GameDataManager
