/*
 * Keeps a cloud record for each decoration mission, with the pieces placed on its map as one text.
 * Asking for a record makes it, hands it the stamp kept in Prefs and sets its layout loading; from
 * then on the run's cache holds it. Saving walks the missions in progress, while loading first
 * fills the cache with the local and the server's missions and then, like the apply after it,
 * walks the whole cache. Applying replaces the local pieces with the downloaded ones.
 */
#include "cloud/mission_building_server_data.h"

#include <algorithm>
#include <set>
#include <vector>

#include "cloud/building_mission_info.h"
#include "cloud/server_data_helper.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "save/records/synced_stamps.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

constexpr char kPlacedMember[] = "MissionPlacedBuilding";
constexpr int kPiecesPerFrame = 500;

struct MissionPayload final : ServerDataBase {
  MissionPayload(int mission, const MissionBuildingSystemLocalData* layout)
      : mission_id(mission), local_data(layout) {}

  void FillSaveData() override {
    PlacedBuildingInfoList.clear();
    // Without a layout, or without a current scheme, the list stays empty and an empty layout is
    // what goes up.
    if (!local_data) return;
    if (const auto* placed = local_data->GetCurrentSchemeBuildingInfo()) {
      for (const auto& [idx, record] : *placed) PlacedBuildingInfoList.push_back(record);
    }
  }

  void OnGetGameData(Json& object) const override {
    object.Set(kPlacedMember, WriteLayout(PlacedBuildingInfoList));
  }

  // Every piece is stored under the mission's own keys.
  void OnParseGameData(const Json& object) override {
    PlacedBuildingInfoList.clear();
    const Json* text = object.Find(kPlacedMember);
    // An absent member means no pieces, not a fault; one that is there but cannot be read throws.
    if (!text) return;
    if (!text->IsString()) throw JsonError(Concat(kPlacedMember, " is not a string"));
    std::optional<DecorationLayout> layout = ParseLayout(text->AsString(), mission_id, 0);
    if (!layout) throw JsonError(Concat(kPlacedMember, " is not a layout"));
    PlacedBuildingInfoList = std::move(*layout);
  }

  int mission_id;
  const MissionBuildingSystemLocalData* local_data;
  DecorationLayout PlacedBuildingInfoList;
};

}  // namespace

MissionBuildingServerData::MissionBuildingServerData(int mission_id)
    : ServerSaveDataBase(GameDataManager::GetMissionBuildingServerSaveKey(mission_id)),
      mission_id_(mission_id) {
  // AllEnded would otherwise wait for a record that no sequence has started, such as one made by
  // the very poll that asks.
  MarkCompleted(SystemCode::SUCCESS);
}

std::string MissionBuildingServerData::SaveServerTime() const {
  return Prefs::GetString(SaveServerTimeKey());
}

void MissionBuildingServerData::SetLocalData(
    std::unique_ptr<MissionBuildingSystemLocalData> local_data) {
  local_data_ = std::move(local_data);
  local_data_->SetDataChangedCallback(Bind(this, &MissionBuildingServerData::LocalDataChanged));
}

void MissionBuildingServerData::OnSyncServerTime(const std::string& server_time) {
  Prefs::SetString(SaveServerTimeKey(), server_time);
}

void MissionBuildingServerData::SyncLocalServerTime() {
  GameDataManager::SetServerSaveTime(ServerSaveKey(), SaveServerTime());
}

// An empty stamp means that the server has nothing to overwrite. The stamp is blanked before the
// upload, so a second call returns at once unless a sync has stored a new one.
void MissionBuildingServerData::ClearLocalData2Server() {
  if (SaveServerTime().empty()) return;
  Prefs::SetString(SaveServerTimeKey(), "");
  Save();
  ServerDataHelper::Instance()->SaveDataByAuto();
}

std::unique_ptr<ServerDataBase> MissionBuildingServerData::GetServerData() {
  return std::make_unique<MissionPayload>(mission_id_, local_data_.get());
}

Routine MissionBuildingServerData::WriteLocalData(const ServerDataBase& payload) {
  const auto& data = static_cast<const MissionPayload&>(payload);
  // Keeps the record alive over the waits below, as the cache may drop it meanwhile.
  const std::shared_ptr<ServerSaveDataBase> self = shared_from_this();
  Prefs::SetString(LastSaveTimeKey(), "");
  // The pieces written here are the server's, and must not stamp the record as changed.
  const Action listener = local_data_->DataChangedCallback();
  local_data_->SetDataChangedCallback({});
  local_data_->InitBuildingSchemeData();
  const Ref<BuildingSchemeData> scheme = local_data_->GetCurrentBuildingSchemeData();
  // The old pieces must be gone before the first new one is saved: both lie under the mission's
  // own keys, and a later removal could take new pieces with it.
  co_await scheme->OnRemoveAllPlacedObject(true);
  int max_idx = 0;
  for (int done = 0; const BuildingSaveData& record : data.PlacedBuildingInfoList) {
    max_idx = std::max(max_idx, record.idx);
    record.Save();
    // With 1200 pieces it waits after the 500th and the 1000th, and the last 200 go through
    // without a further wait.
    if (++done % kPiecesPerFrame == 0) co_await NextFrame();
  }
  // The highest index, not the number of pieces: indices 3, 9 and 4 give 9, and an empty layout
  // gives 0.
  scheme->SetMaxIdx(max_idx);
  // Put back only after the last write above, so that none of them reaches LocalDataChanged while
  // later edits do.
  local_data_->SetDataChangedCallback(listener);
}

}  // namespace doorstep

namespace doorstep::GameDataManager {
namespace {

using Record = MissionBuildingServerData;

// In the order they were made.
struct MissionRecords {
  std::vector<std::shared_ptr<Record>> records;
};

std::vector<std::shared_ptr<Record>>& Cache() { return PerRun<MissionRecords>().records; }

std::shared_ptr<Record> Cached(int mission_id) {
  for (const auto& record : Cache()) {
    if (record->MissionId() == mission_id) return record;
  }
  return nullptr;
}

// Also makes the records that are missing, so a mere question such as IsAllMissionLocalDataLoaded
// can set a layout loading.
std::vector<std::shared_ptr<Record>> InProgress() {
  std::vector<std::shared_ptr<Record>> records;
  for (const int id : InProgressMissionIds()) records.push_back(GetMissionBuildingServerData(id));
  return records;
}

// Stops at the first record that is still at work, so all_succeeded is a full answer only when the
// result is true. An empty list counts as ended and succeeded.
bool AllEnded(const std::vector<std::shared_ptr<Record>>& records,
              bool (ServerSaveDataBase::*has_ended)() const, bool& all_succeeded) {
  all_succeeded = true;
  for (const auto& record : records) {
    if (!(*record.*has_ended)()) return false;
    if (record->LastOptSystemCode() != SystemCode::SUCCESS) all_succeeded = false;
  }
  return true;
}

}  // namespace

std::shared_ptr<MissionBuildingServerData> GetMissionBuildingServerData(int mission_id) {
  if (auto record = Cached(mission_id)) return record;
  auto record = std::make_shared<Record>(mission_id);
  // The stamp is taken over before the layout is attached, so no change of the layout can reach a
  // record that does not know it yet.
  record->SyncLocalServerTime();
  auto layout = std::make_unique<MissionBuildingSystemLocalData>(mission_id);
  layout->LoadAllSchemeData();
  record->SetLocalData(std::move(layout));
  Cache().push_back(record);
  return record;
}

void RemoveMissionBuildingServerData(int mission_id) {
  auto& cache = Cache();
  const auto found = std::ranges::find_if(
      cache, [&](const auto& record) { return record->MissionId() == mission_id; });
  if (found == cache.end()) return;
  // This pointer keeps the record alive once the cache has let go of it; the upload is started on
  // it afterwards.
  const std::shared_ptr<Record> record = *found;
  cache.erase(found);
  record->ClearLocalData2Server();
}

bool IsAllMissionLocalDataLoaded() {
  return std::ranges::all_of(
      InProgress(), [](const auto& record) { return record->GetLocalData().IsAllLoaded(); });
}

void SaveMissionBuildingData() {
  for (const auto& record : InProgress()) record->Save();
}

bool IsMissionBuildingDataSaved(bool& all_succeeded) {
  return AllEnded(InProgress(), &ServerSaveDataBase::IsSaveCompleted, all_succeeded);
}

void InterruptMissionBuildingData() {
  for (const auto& record : InProgress()) record->Interrupt();
}

void LoadMissionBuildingData(std::string_view server_in_progress_mission_ids) {
  // Called for its side effect: it puts the local missions into the cache, so that the loop below
  // also meets those that the server does not list.
  InProgress();
  std::set<int> on_server;
  for (const int id : SplitValidInts(server_in_progress_mission_ids, '|')) {
    LogInfo("[BuildMission] LoadMissionBuildingData {} begin", id);
    GetMissionBuildingServerData(id);
    on_server.insert(id);
  }
  // Snapshot: loading does not change the cache, but a record is held while it works.
  for (const auto& record : std::vector(Cache())) {
    // With 3 and 5 in progress here and "5|8" on the server, 5 and 8 are loaded and 3 takes the
    // default data.
    on_server.contains(record->MissionId()) ? record->Load() : record->DefaultNewestData();
  }
}

// Asks the whole cache, not the missions in progress, because a mission known only to the server
// is loaded too.
bool IsAllMissionBuildingDataLoad(bool& all_succeeded) {
  return AllEnded(Cache(), &ServerSaveDataBase::IsLoadCompleted, all_succeeded);
}

Routine ApplyMissionBuildingData() {
  // The copy lives as long as the loop, so a change of the cache during a wait neither breaks the
  // walk nor destroys a record at work.
  for (const auto& record : std::vector(Cache())) {
    co_await NextFrame();
    co_await record->ApplyServerGameData();
  }
}

// A record that a running routine still holds lives on until that routine lets go; the next
// request makes a new one.
void OnRestartGame2LoginScene() { Cache().clear(); }

}  // namespace doorstep::GameDataManager
