/*
 * Sets up a decoration room's scene and prices ready-made plans against the furniture table and
 * the backpack. The records of a plan can be priced directly, or turned into piece counts, cut
 * down to what the backpack lacks and priced from those. BuyCount steers the counting: a piece
 * with 1 is paid for once however often it appears, a piece with -1 for each time it appears. The
 * conversion and pricing methods are static and touch none of the room's own state.
 */
#include "decoration/editor/building_system_manager.h"

#include <set>

#include "core/sound/sound_manager.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/schemes/building_server_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "tables/building_system_furniture.h"
#include "tables/building_system_scheme.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingSystemManager);

namespace {

// The conditional yields a reference to one of the two totals, so the sum lands in that one. With
// ThemeType 0, a price of 20 and a count of 3, decoration_coin grows by 60 and diamond stays as it
// was.
void AddPrice(const BuildingSystemFurnitureRow& row, int count, BuildingSystemManager::Cost& cost) {
  (row.ThemeType() > 0 ? cost.diamond : cost.decoration_coin) += row.NeedDecorationCoins() * count;
}

}  // namespace

void BuildingSystemManager::OnCreate() {
  server_data_ = GameDataManager::GetBuildingServerData(landlord_id_);
}

void BuildingSystemManager::OnStart() {
  if (roof_) roof_->SetActive(false);
  if (const Ref<SoundManager> sound = SoundManager::Instance()) {
    sound->PlayBgSound("music/bgm", "night", 3.f);
  }
  SoundManager::PlaySound("UI/UI_home_enter");
}

BuildingSystemLocalData& BuildingSystemManager::SaveLocalDataMgr() {
  // Looked up on first use and kept as a plain pointer; this class does not own the data.
  if (!local_data_) local_data_ = &GameDataManager::GetBuildingLocalData(landlord_id_);
  return *local_data_;
}

BuildingSystemManager::SchemeData BuildingSystemManager::GetSchemeData(int scheme_id) const {
  SchemeData records;
  const BuildingSystemSchemeRow plan = BuildingSystemSchemeReps().GetByPK(scheme_id);
  if (!plan) return records;
  const std::string text = ReadPlan(plan.FileName());
  if (text.empty()) return records;
  if (const auto layout = ParseLayout(text, landlord_id_, -1)) {
    // Keyed by idx, so a later record with the same idx replaces the earlier one.
    for (const BuildingSaveData& record : *layout) records[record.idx] = record;
  }
  return records;
}

BuildingSystemManager::FurnitureData BuildingSystemManager::ConvertSchemeDataToFurnitureData(
    const SchemeData& scheme) {
  FurnitureData pieces;
  for (const auto& [idx, record] : scheme) {
    const auto [at, first] = pieces.try_emplace(record.cfg_id, 1);
    // Three records of one cfg_id end at 3 when BuyCount is -1, and stay at 1 for another BuyCount
    // or an id the table lacks.
    if (first) continue;
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(record.cfg_id);
    if (row && row.BuyCount() == -1) ++at->second;
  }
  return pieces;
}

BuildingSystemManager::Cost BuildingSystemManager::CalculateSchemeDataCost(
    const FurnitureData& furniture) {
  Cost cost;
  for (const auto& [id, count] : furniture) {
    if (const auto row = BuildingSystemFurnitureReps().GetByPK(id)) AddPrice(row, count, cost);
  }
  return cost;
}

BuildingSystemManager::Cost BuildingSystemManager::CalculateSchemeDataCost(
    const SchemeData& scheme) {
  Cost cost;
  std::set<int> unlimited;
  for (const auto& [idx, record] : scheme) {
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(record.cfg_id);
    if (!row || unlimited.contains(record.cfg_id)) continue;
    AddPrice(row, 1, cost);
    if (row.BuyCount() == 1) unlimited.insert(record.cfg_id);
  }
  return cost;
}

BuildingSystemManager::FurnitureData BuildingSystemManager::CalculateFurnitureDataStillNeedCost(
    const FurnitureData& needed, Cost& cost) {
  FurnitureData to_buy;
  const BackpackLocalData& backpack = GameDataManager::GetBackpackLoadData();
  for (const auto& [id, count] : needed) {
    const BuildingSystemFurnitureRow row = BuildingSystemFurnitureReps().GetByPK(id);
    if (!row) continue;
    const int* held = backpack.AllBackpackFurniture().Find(id);
    const int owned = held ? *held : 0;
    // With 5 needed and 2 held, a piece with a negative BuyCount gives 3 to buy. A piece with
    // BuyCount 1 gives 1, and only when none is held.
    if (owned <= 0 && row.BuyCount() == 1) {
      to_buy[id] = 1;
    } else if (owned < count && row.BuyCount() < 0) {
      to_buy[id] = count - owned;
    }
  }
  cost = CalculateSchemeDataCost(to_buy);
  return to_buy;
}

}  // namespace doorstep
