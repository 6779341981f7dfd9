/*
 * Carries the backpack between local storage and the cloud record by way of a payload. Going up,
 * FillSaveData takes a snapshot and OnGetGameData turns it into JSON; coming down, OnParseGameData
 * fills a payload and WriteLocalData stores it. WriteLocalData puts the pieces and the theme offer
 * into the saved values and then reloads the backpack from them, so that memory and storage agree
 * at the end.
 */
#include "decoration/backpack/backpack_server_data.h"

#include <map>

#include "decoration/backpack/backpack_local_data.h"
#include "platform/base/json.h"
#include "platform/base/per_run.h"
#include "save/records/balance_rules.h"
#include "save/records/synced_stamps.h"
#include "save/values/game.h"
#include "tables/big_scene.h"
#include "tables/building_system_furniture.h"

namespace doorstep {
namespace {

using Backpack = BackpackLocalData;

std::string FurnitureMember(int id) { return Concat("BackpackFurniture", id); }
std::string TimeMember(int scene) { return Backpack::DistrictKey("ExchangeTime", scene); }
std::string CountMember(int scene) { return Backpack::DistrictKey("ExchangeDailyCount", scene); }

// A missing member adds no key, which keeps "not in the record" apart from a recorded 0.
void ReadIfPresent(const Json& object, const std::string& name, std::map<int, int>& map, int key) {
  if (const Json* value = object.Find(name)) map[key] = value->AsInt();
}

struct BackpackPayload : ServerDataBase {
  void FillSaveData() override {
    decoration_coin = Backpack::DecorationCoin();
    compensation_diamond_code = Backpack::CompensationDiamondCode();
    theme_slot_count = Backpack::ThemeSlotCount();
    for (const auto& [id, count] : PerRun<Backpack>().AllBackpackFurniture()) furniture[id] = count;
    // The districts bought so far.
    for (const BigSceneRow district : BigSceneReps()) {
      const int scene = district.Id();
      // Skips districts beyond the highest scene id reached, so their counters do not enter the
      // record.
      if (scene > GameDataManager::GetMaxSceneID()) continue;
      exchange_times[scene] = Backpack::GetExchangeDecorationCoinTime(scene);
      exchange_counts[scene] = Backpack::GetExchangeDailyCount(scene);
    }
  }

  void OnGetGameData(Json& object) const override {
    object.Set("DecorationCoin", decoration_coin);
    object.Set("CompensationDiamondCode", compensation_diamond_code);
    for (const auto& [scene, time] : exchange_times) {
      object.Set(TimeMember(scene), time);
      // FillSaveData enters a scene in both maps together, and at() relies on that.
      object.Set(CountMember(scene), exchange_counts.at(scene));
    }
    object.Set("SlotCount", theme_slot_count);
    object.Set("RefreshThemeTime", refresh_theme_furniture_time);
    object.Set("ThemeList", theme_furniture_list);
    for (const auto& [id, count] : furniture) object.Set(FurnitureMember(id), count);
  }

  void OnParseGameData(const Json& object) override {
    decoration_coin = BalanceRules::ReadCount(object["DecorationCoin"], "DecorationCoin");
    // A missing code reads as 0. The slot count below falls back to the payload's own starting
    // value, the free slots, and not to the local count.
    compensation_diamond_code = object.Get("CompensationDiamondCode", 0);
    for (const BigSceneRow district : BigSceneReps()) {
      ReadIfPresent(object, TimeMember(district.Id()), exchange_times, district.Id());
      ReadIfPresent(object, CountMember(district.Id()), exchange_counts, district.Id());
    }
    theme_slot_count = object.Get("SlotCount", theme_slot_count);
    refresh_theme_furniture_time = object.Get("RefreshThemeTime", refresh_theme_furniture_time);
    theme_furniture_list = object.Get("ThemeList", theme_furniture_list);
    for (const BuildingSystemFurnitureRow row : BuildingSystemFurnitureReps()) {
      ReadIfPresent(object, FurnitureMember(row.Id()), furniture, row.Id());
    }
  }

  int decoration_coin = 0;
  int compensation_diamond_code = 0;
  std::map<int, int> exchange_times;  // by district; one that is absent keeps its local value
  std::map<int, int> exchange_counts;
  int theme_slot_count = Backpack::kFreeThemeSlots;
  // A record that says nothing of the theme offer leaves the local one standing.
  int refresh_theme_furniture_time = Backpack::RefreshThemeFurnitureTime();
  std::string theme_furniture_list = Backpack::GetThemeFurnitureList();
  std::map<int, int> furniture;
};

}  // namespace

BackpackServerData::BackpackServerData()
    : ServerSaveDataBase(GameDataManager::BackpackServerSaveKey) {
  // The callback has to be in place before the load, because a first run adds a piece there and
  // that change should already reach LocalDataChanged.
  GetLocalData().SetDataChangedCallback(Bind(this, &BackpackServerData::LocalDataChanged));
  GetLocalData().LoadLocalSaveData();
}

BackpackLocalData& BackpackServerData::GetLocalData() const { return PerRun<Backpack>(); }

std::unique_ptr<ServerDataBase> BackpackServerData::GetServerData() {
  return std::make_unique<BackpackPayload>();
}

Routine BackpackServerData::WriteLocalData(const ServerDataBase& payload) {
  // The payload is a reference held across this wait, so the caller must keep it alive until the
  // routine has finished.
  co_await NextFrame();
  // The cast holds because GetServerData makes this type.
  const auto& data = static_cast<const BackpackPayload&>(payload);
  Backpack& backpack = GetLocalData();
  backpack.SetDecorationCoin(data.decoration_coin);
  backpack.SetCompensationDiamondCode(data.compensation_diamond_code);
  for (const auto& [scene, time] : data.exchange_times)
    Backpack::SetExchangeDecorationCoinTime(scene, time);
  for (const auto& [scene, count] : data.exchange_counts)
    Backpack::SetExchangeDailyCount(scene, count);
  // These two are written directly and notify nobody; the method calls around them do.
  Backpack::ThemeSlotCount.Set(data.theme_slot_count);
  Backpack::RefreshThemeFurnitureTime.Set(data.refresh_theme_furniture_time);
  // This replaces the saved text alone. The list in memory is rebuilt from it by the load at the
  // end.
  backpack.SetThemeFurnitureList(data.theme_furniture_list);
  // Clearing saves a 0 for the pieces held now. If the player holds 5 and 9 and the record names
  // just 5, piece 9 would otherwise come back with the load.
  backpack.ClearAllBackpack();
  // The counts go to storage while the map stays empty; the load below fills it.
  for (const auto& [id, count] : data.furniture) Backpack::SetBackpackFurnitureCountByID(id, count);
  // Must be set before the load, which would otherwise take this for a first run, give the first
  // piece and skip reading the counts just written.
  Backpack::InitItem.Set(1);
  backpack.LoadLocalSaveData();
}

}  // namespace doorstep
