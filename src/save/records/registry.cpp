/*
 * Keeps one record per key for the run, makes it at the first request and drops them all at a
 * sign-in. A dropped record that had been used leaves its key behind, and the next record made
 * under that key starts as failed, so that a poll by key comes to an end.
 */
#include "save/records/registry.h"

#include <map>
#include <set>

#include "platform/base/per_run.h"
#include "save/records/synced_stamps.h"

namespace doorstep::GameDataManager {
namespace {

struct Registry {
  std::map<std::string, std::shared_ptr<ServerSaveDataBase>> records;
  // Keys whose record was dropped while a batch may have been waiting for it.
  std::set<std::string> interrupted;
};

}  // namespace

std::shared_ptr<ServerSaveDataBase> RecordFor(const std::string& key, const MakeRecord& make) {
  Registry& registry = PerRun<Registry>();
  if (!registry.records.contains(key)) {
    const std::shared_ptr<ServerSaveDataBase> record = make();
    if (registry.interrupted.erase(key) > 0) record->Interrupt();
    registry.records[key] = record;
  }
  return registry.records[key];
}

void ClearCacheData() {
  ClearServerSaveTimes();
  Registry& registry = PerRun<Registry>();
  for (const auto& [key, record] : std::exchange(registry.records, {})) {
    // This must be asked before Interrupt, which itself marks the record as used.
    if (record->HasBeenUsed()) registry.interrupted.insert(key);
    record->Interrupt();
  }
}

}  // namespace doorstep::GameDataManager
