#include "cloud/district_server_data.h"

#include <map>

#include "cloud/archive/archive_json.h"
#include "cloud/archive/scene_section.h"
#include "core/framework/feature.h"
#include "core/session/time_manager.h"
#include "platform/base/per_run.h"
#include "platform/base/strings.h"
#include "platform/storage/prefs.h"
#include "save/records/synced_stamps.h"
#include "save/values/balances.h"
#include "save/values/tutorial.h"
#include "tables/big_scene.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

using namespace ArchiveJson;

constexpr char kDeliveries[] = "Deliveries";

std::string KeyOf(int scene_id) {
  switch (scene_id) {
    case 2:
      return GameDataManager::Scene2ServerSaveKey;
    case 3:
      return GameDataManager::Scene3ServerSaveKey;
    default:
      return GameDataManager::Scene4ServerSaveKey;
  }
}

std::vector<int> ZonesOfDistrict(int scene_id) {
  const BigSceneRow district = BigSceneReps().GetByPK(scene_id);
  if (!district) return {};
  const auto zones = district.ZoneIdList();
  return {zones.begin(), zones.end()};
}

// The section, then each district's own: its power plant's guide, its pets' praise and its guide,
// or its depots, their orders and its time played.
struct DistrictPayload final : ServerDataBase {
  explicit DistrictPayload(int scene_id) : scene_id(scene_id), section(scene_id) {}

  void FillSaveData() override {
    section.FillSaveData();
    if (scene_id == 2) city_power_guide = GameDataManager::Sleepless_CityPowerGuide();
    if (scene_id == 3) {
      scene3_guide = GameDataManager::Sunset_CityGuide();
      praise.clear();
      for (const int zone : ZonesOfDistrict(3)) {
        praise[zone] = GameDataManager::GetTotalPetPositiveCommentCount(3, zone);
      }
    }
    if (scene_id == 4) {
      const Json features = WriteFeatureArchive(4);
      const Json* deliveries = features.Find(kDeliveries);
      depots = deliveries ? *deliveries : Json::Object();
      game_total_time = Prefs::GetString(TimeManager::GetOfflineTotalSecondKey(4));
    }
  }

  void OnGetGameData(Json& object) const override {
    std::vector<Json::Member> members;
    section.OnGetGameData(members);
    for (auto& [name, value] : members) object.Set(name, value);
    if (scene_id == 2) object.Set("CityPowerGuide", city_power_guide);
    if (scene_id == 3) {
      object.Set("Scene3Guide", scene3_guide);
      for (const auto& [zone, count] : praise)
        object.Set(Concat("PetPositiveComment", zone), count);
    }
    if (scene_id == 4) {
      if (depots.IsObject()) {
        for (const auto& [name, value] : depots.Members()) object.Set(name, value);
      }
      object.Set("GameTotalTime", game_total_time);
    }
  }

  void OnParseGameData(const Json& object) override {
    section.ParseGameData(object);
    if (scene_id == 2) {
      city_power_guide = ReadInt(Required(object, "CityPowerGuide"), "CityPowerGuide");
    }
    if (scene_id == 3) {
      const Json* guide = object.Find("Scene3Guide");
      scene3_guide = guide ? ReadInt(*guide, "Scene3Guide") : 0;
      praise.clear();
      for (const int zone : ZonesOfDistrict(3)) {
        const std::string name = Concat("PetPositiveComment", zone);
        const Json* count = object.Find(name);
        praise[zone] = count ? ReadInt(*count, name) : 0;
      }
    }
    if (scene_id == 4) {
      // The depots' own reader takes what it knows from the whole payload when it is applied.
      const Json* list = object.Find("DOList");
      if (list && !ReadText(*list, "DOList").empty()) ReadList(*list, "DOList");
      depots = object;
      const Json* time = object.Find("GameTotalTime");
      game_total_time = time ? ReadText(*time, "GameTotalTime") : "";
    }
  }

  int scene_id;
  DistrictSection section;
  int city_power_guide = 0;
  int scene3_guide = 0;
  OrderedMap<int, int> praise;
  Json depots = Json::Object();
  std::string game_total_time;
};

}  // namespace

DistrictServerData::DistrictServerData(int scene_id)
    : ServerSaveDataBase(KeyOf(scene_id), true), scene_id_(scene_id) {}

std::unique_ptr<ServerDataBase> DistrictServerData::GetServerData() {
  return std::make_unique<DistrictPayload>(scene_id_);
}

Routine DistrictServerData::WriteLocalData(const ServerDataBase& payload) {
  const auto& data = static_cast<const DistrictPayload&>(payload);
  co_await data.section.ApplyServerGameData();
  if (scene_id_ == 2) GameDataManager::Sleepless_CityPowerGuide.Set(data.city_power_guide);
  if (scene_id_ == 3) {
    for (const auto& [zone, count] : data.praise) {
      GameDataManager::SetTotalPetPositiveCommentCount(3, zone, count);
    }
    GameDataManager::Sunset_CityGuide.Set(data.scene3_guide);
  }
  if (scene_id_ == 4) {
    ReadFeatureArchive(4, Json::Object({{kDeliveries, data.depots}}));
    Prefs::SetString(TimeManager::GetOfflineTotalSecondKey(4), data.game_total_time);
  }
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

Routine ApplySceneServerData() {
  for (int scene = 2; scene <= 4; ++scene) {
    co_await NextFrame();
    co_await GetSceneServerData(scene)->ApplyServerGameData();
  }
}

void ClearSceneServerData() {
  for (const auto& [scene, record] : std::exchange(PerRun<DistrictRecords>().records, {})) {
    record->Interrupt();
  }
}

}  // namespace doorstep::GameDataManager
