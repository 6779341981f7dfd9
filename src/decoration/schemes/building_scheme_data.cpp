/*
 * Keeps one layout's records in memory and in the preferences, and moves pieces between it and the
 * backpack. Records sit at indexes from 1, with gaps where pieces were removed, and a saved
 * highest index tells a load how far to look. Loading saved records, emptying and filling from a
 * plan are spread over frames and end by setting a flag. The editor then takes the records with
 * LoadSaveData, ties its objects to their indexes, and reports later edits by object.
 */
#include "decoration/schemes/building_scheme_data.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "decoration/backpack/backpack_local_data.h"
#include "decoration/panels/backpack_ui.h"
#include "platform/base/fault.h"
#include "platform/storage/saved.h"
#include "tables/building_system_room.h"
#include "tables/building_system_scheme.h"

namespace doorstep {
namespace {

// These limit the work between two frames: a load that probes 120 indexes pauses after 50 and
// after 100.
constexpr int kProbesPerFrame = 50;
constexpr int kRemovalsPerFrame = 60;
constexpr int kPlanPiecesPerFrame = 30;

constexpr SavedFor<std::string, int, int> kSchemeName{"LandlordId{0}SchemeName{1}"};

}  // namespace

std::string BuildingSchemeData::MaxIdxKey() const {
  return Concat("LandlordId", landlord_id_, "MaxIdxKey",
                scheme_idx_ > 0 ? ToString(scheme_idx_) : "");
}

int BuildingSchemeData::MaxIdx() const {
  // The cap keeps an oversized saved value from stretching the load, and kNeverLoaded, being
  // negative, passes through unchanged.
  return std::min(Prefs::GetInt(MaxIdxKey(), kNeverLoaded), BuildingSaveData::kMaxIdx);
}

void BuildingSchemeData::SetMaxIdx(int idx) { Prefs::SetInt(MaxIdxKey(), idx); }

void BuildingSchemeData::SetHighestIndex(int idx) {
  highest_index_ = idx;
  SetMaxIdx(idx);
}

std::string BuildingSchemeData::SchemeName() const {
  return kSchemeName(landlord_id_, scheme_idx_);
}

void BuildingSchemeData::SetSchemeName(std::string_view name) {
  kSchemeName.Set(landlord_id_, scheme_idx_, name);
  NotifyChanged();
}

std::optional<BuildingSaveData> BuildingSchemeData::LoadRecord(int idx) const {
  BuildingSaveData record{.landlord_id = landlord_id_, .scheme_idx = scheme_idx_, .idx = idx};
  // Load overwrites the index with the stored one, so a mismatch means the record does not belong
  // at this place and is passed over.
  return record.Load() && record.idx == idx ? std::optional(record) : std::nullopt;
}

DecorationLayout BuildingSchemeData::ReadSavedLayout() const {
  DecorationLayout layout;
  // A slot never loaded has a highest index of -1, so the loop does not run and the layout is
  // empty.
  for (int idx = 1, last = MaxIdx(); idx <= last; ++idx) {
    if (const auto record = LoadRecord(idx)) layout.push_back(*record);
  }
  return layout;
}

bool BuildingSchemeData::GetFurnitureIsPlacedInSceneById(int furniture_id) const {
  return std::ranges::any_of(
      records_, [&](const auto& entry) { return entry.second.cfg_id == furniture_id; });
}

int BuildingSchemeData::GetCurFriendFurnitureCount() const {
  return static_cast<int>(std::ranges::count_if(records_, [](const auto& entry) {
    return LC_Helper::CheckFurnitureIsFriendClassType(entry.second.cfg_id);
  }));
}

// The highest index is saved with each record, so that a game closed halfway through a long
// operation finds every piece again.
void BuildingSchemeData::AddRecord(const BuildingSaveData& record) {
  record.Save();
  records_[record.idx] = record;
  // This only raises the value. Removing the last piece leaves it too high, which costs a few
  // empty probes until the next load lowers it.
  if (record.idx > highest_index_) SetHighestIndex(record.idx);
}

void BuildingSchemeData::Forget() {
  // A load still running would go on filling the map after it was cleared. Only memory is emptied
  // here; the saved records stay.
  loading_.Stop();
  records_.clear();
  object_indexes_.clear();
  highest_index_ = 0;
}

void BuildingSchemeData::LoadLocalSaveData(bool reset_init) {
  // Without a reset, the call does nothing for a slot that is loaded, loading or being filled from
  // a plan, so callers may repeat it freely.
  if (!reset_init && (has_init_ || loading_ || replacing_)) return;
  Forget();
  enumerator_count_ = 0;
  has_init_ = false;
  // Never loaded and empty are different: -1 brings the default layout, while 0 is a layout that
  // was emptied and must stay so.
  if (MaxIdx() == kNeverLoaded) {
    LoadDefaultLayout();
  } else {
    loading_ = StartRoutine(this, LoadRecords(MaxIdx()));
  }
}

Routine BuildingSchemeData::LoadRecords(int max_idx) {
  co_await NextFrame();
  co_await NextFrame();
  for (int idx = 1; idx <= max_idx; ++idx) {
    if (const auto record = LoadRecord(idx)) records_[idx] = *record;
    if (idx % kProbesPerFrame == 0) {
      ++enumerator_count_;
      co_await NextFrame();
    }
  }
  // Gaps at the end are dropped: records at 1, 2 and 5 under a saved highest index of 9 bring it
  // down to 5.
  SetHighestIndex(records_.empty() ? 0 : records_.rbegin()->first);
  has_init_ = true;
}

DecorationLayout BuildingSchemeData::ParseShippedLayout(std::string_view text) const {
  // No text means a room without a default layout, which is not a fault.
  if (text.empty()) return {};
  const std::optional<DecorationLayout> layout = ParseLayout(text, landlord_id_, scheme_idx_);
  if (!layout) Fault("a layout for decoration room {} cannot be read", landlord_id_);
  return layout.value_or(DecorationLayout());
}

void BuildingSchemeData::LoadDefaultLayout() {
  const BuildingSystemRoomRow room = BuildingSystemRoomReps().GetByPK(landlord_id_);
  const std::string text = room ? room.GridFurnitureList() : "";
  // Saving 0 first marks the slot as loaded even if no record follows, so the default is not
  // copied again. AddRecord then raises it.
  SetHighestIndex(0);
  for (const BuildingSaveData& record : ParseShippedLayout(text)) AddRecord(record);
  has_init_ = true;
  if (!text.empty()) NotifyChanged();
}

Routine BuildingSchemeData::OnRemoveAllPlacedObject(bool apply) {
  has_remove_all_ = false;
  // The saved layout is whole even while the one in memory is still loading.
  const DecorationLayout layout = ReadSavedLayout();
  // The running load must not pick up records while they are being cleared.
  loading_.Stop();
  for (int done = 0; const BuildingSaveData& record : layout) {
    // A piece goes back and its record is cleared with no frame in between, so a pause never
    // leaves it in both places.
    if (!apply) ReturnPiece(record);
    record.Clear();
    if (++done % kRemovalsPerFrame == 0) {
      if (!apply) NotifyChanged();
      co_await NextFrame();
    }
  }
  Forget();
  // The index falls only after all records are cleared, so a game closed halfway still finds the
  // rest. It becomes 0 and not kNeverLoaded, which would bring the default layout back.
  SetHighestIndex(0);
  has_init_ = true;
  if (!apply) NotifyPiecesMoved();
  has_remove_all_ = true;
}

Routine BuildingSchemeData::ReplaceLocalSaveDataFromScheme(int scheme_id) {
  // This empties memory only, so the saved records must have been cleared before. An old one left
  // at index 4 would return at the next load if the plan skips 4 but reaches 9.
  Forget();
  SetHighestIndex(0);
  has_init_ = false;
  replacing_ = true;
  if (const BuildingSystemSchemeRow plan = BuildingSystemSchemeReps().GetByPK(scheme_id)) {
    const DecorationLayout layout = ParseShippedLayout(ReadPlan(plan.FileName()));
    for (int done = 0; const BuildingSaveData& record : layout) {
      AddRecord(record);
      GameDataManager::GetBackpackLoadData().RemoveFurnitureFromBackPack(record.cfg_id);
      if (++done % kPlanPiecesPerFrame == 0) {
        NotifyChanged();
        co_await NextFrame();
      }
    }
    NotifyChanged();
  }
  replacing_ = false;
  // Set even when the plan's row is not found, so that whoever waits for HasInit does not wait
  // forever.
  has_init_ = true;
}

DecorationLayout BuildingSchemeData::LoadSaveData() {
  object_indexes_.clear();
  DecorationLayout layout;
  for (const auto& [idx, record] : records_) layout.push_back(record);
  return layout;
}

void BuildingSchemeData::OnPlacedObject(uint64_t object, BuildingSaveData placement) {
  // A second report of the same object would take another piece from the stock.
  if (object_indexes_.contains(object)) return;
  placement.landlord_id = landlord_id_;
  placement.scheme_idx = scheme_idx_;
  // The lowest free index is reused: with 1, 2 and 4 taken, the new piece gets 3. This fills gaps
  // and keeps later loads short.
  for (placement.idx = 1; records_.contains(placement.idx);) ++placement.idx;
  object_indexes_[object] = placement.idx;
  if (const auto stock = StockOf(placement.cfg_id)) {
    stock->RemoveFurnitureFromBackPack(placement.cfg_id);
  }
  AddRecord(placement);
  NotifyPiecesMoved();
}

void BuildingSchemeData::OnRemovePlacedObject(uint64_t object) {
  const BuildingSaveData* record = RecordOf(object);
  object_indexes_.erase(object);
  // An object without a record has no piece to give back, so only the change is reported.
  if (!record) return NotifyChanged();
  ReturnPiece(*record);
  record->Clear();
  // The erase ends the life of the record that the pointer refers to, so returning the piece and
  // clearing its saved copy come first.
  records_.erase(records_.find(record->idx));
  NotifyPiecesMoved();
}

void BuildingSchemeData::OnChangePlacedObjectPose(uint64_t object, int pose_index) {
  if (BuildingSaveData* record = RecordOf(object)) {
    record->pose_idx = pose_index;
    record->Save();
  }
  NotifyChanged();
}

void BuildingSchemeData::OnChangePlacedObjectPoseOffset(uint64_t object, Vec2i pose_offset) {
  if (BuildingSaveData* record = RecordOf(object)) {
    record->pose_offset = pose_offset;
    record->Save();
  }
  NotifyChanged();
}

BuildingSaveData* BuildingSchemeData::RecordOf(uint64_t object) {
  const auto index = object_indexes_.find(object);
  // Null covers both an unknown object and an index whose record is gone. The pointer holds until
  // that record is erased or the map cleared.
  const auto entry = index == object_indexes_.end() ? records_.end() : records_.find(index->second);
  return entry == records_.end() ? nullptr : &entry->second;
}

bool BuildingSchemeData::HasPieceToPlace(int furniture_id) const {
  const Ref<BackPackBase> stock = StockOf(furniture_id);
  if (!stock) return false;
  const int* held = stock->AllBackpackFurniture().Find(furniture_id);
  return held && *held > 0;
}

Ref<BackPackBase> BuildingSchemeData::StockOf(int furniture_id) const {
  // In a mission only the figures come from the lent stock, which may be null, so callers check
  // the result. Its other pieces use the ordinary backpack.
  if (building_mission_scheme_ && LC_Helper::CheckFurnitureIsFriendClassType(furniture_id)) {
    return temp_back_pack_;
  }
  return &GameDataManager::GetBackpackLoadData();
}

void BuildingSchemeData::ReturnPiece(const BuildingSaveData& record) const {
  if (const auto stock = StockOf(record.cfg_id)) stock->AddFurnitureIntoBackPack(record.cfg_id, 1);
}

void BuildingSchemeData::NotifyPiecesMoved() const {
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->RefreshBackpackItems(false);
  NotifyChanged();
}

}  // namespace doorstep
