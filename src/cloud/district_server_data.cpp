/*
 * Gives each district after the first its own cloud record, whose content is a DistrictSection,
 * and offers saving, loading and applying by the district's id. The records sit in a map that
 * belongs to the current run and is filled on request. The calls that start an operation and those
 * that ask how it ended thus meet at the same object, until the map is cleared.
 */
#include "cloud/district_server_data.h"

#include <map>

#include "cloud/archive/scene_section.h"
#include "config/districts.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

// As "Scene2ServerData" is spelt.
std::string KeyOf(int scene_id) { return Concat("Scene", scene_id, "ServerData"); }

struct DistrictPayload final : ServerDataBase {
  explicit DistrictPayload(int scene_id) : section(scene_id) {}

  void FillSaveData() override { section.FillSaveData(); }

  void OnGetGameData(Json& object) const override {
    std::vector<Json::Member> members;
    section.OnGetGameData(members);
    for (auto& [name, value] : members) object.Set(name, value);
  }

  void OnParseGameData(const Json& object) override { section.ParseGameData(object); }

  DistrictSection section;
};

}  // namespace

DistrictServerData::DistrictServerData(int scene_id)
    : ServerSaveDataBase(KeyOf(scene_id), true), scene_id_(scene_id) {}

std::unique_ptr<ServerDataBase> DistrictServerData::GetServerData() {
  return std::make_unique<DistrictPayload>(scene_id_);
}

Routine DistrictServerData::WriteLocalData(const ServerDataBase& payload) {
  // The cast holds because GetServerData makes nothing but a DistrictPayload. The payload is only
  // referred to, so it must outlive the routine.
  co_await static_cast<const DistrictPayload&>(payload).section.ApplyServerGameData();
}

}  // namespace doorstep

namespace doorstep::GameDataManager {
namespace {

struct DistrictRecords {
  std::map<int, std::shared_ptr<DistrictServerData>> records;
};

}  // namespace

std::shared_ptr<DistrictServerData> GetSceneServerData(int scene_id) {
  auto& record = PerRun<DistrictRecords>().records[scene_id];
  if (!record) record = std::make_shared<DistrictServerData>(scene_id);
  return record;
}

void SaveSceneServerData(int scene_id) { GetSceneServerData(scene_id)->Save(); }
void LoadSceneServerData(int scene_id) { GetSceneServerData(scene_id)->Load(); }
void DefaultSceneServerData(int scene_id) { GetSceneServerData(scene_id)->DefaultNewestData(); }

// The success flag is filled in even while the save is still running, so it should be read only
// once the result is true.
bool IsSceneServerDataSaved(int scene_id, bool& succeeded) {
  const auto record = GetSceneServerData(scene_id);
  succeeded = record->LastOptSystemCode() == SystemCode::SUCCESS;
  return record->IsSaveCompleted();
}

bool IsSceneServerDataLoad(int scene_id, bool& succeeded) {
  const auto record = GetSceneServerData(scene_id);
  succeeded = record->LastOptSystemCode() == SystemCode::SUCCESS;
  return record->IsLoadCompleted();
}

std::vector<int> RecordedDistrictIds() {
  std::vector<int> ids;
  for (const BigSceneRow district : BigSceneReps()) {
    if (district.Id() != FirstDistrictId()) ids.push_back(district.Id());
  }
  return ids;
}

Routine ApplySceneServerData() {
  for (const int scene : RecordedDistrictIds()) {
    co_await NextFrame();
    // The pointer returned here lasts until the wait is over, so the record stays alive even if
    // the map is cleared meanwhile.
    co_await GetSceneServerData(scene)->ApplyServerGameData();
  }
}

void ClearSceneServerData() {
  // The map is emptied before the first Interrupt, so a request made during the loop gets a new
  // record and cannot disturb the walk.
  for (const auto& [scene, record] : std::exchange(PerRun<DistrictRecords>().records, {})) {
    record->Interrupt();
  }
}

}  // namespace doorstep::GameDataManager
