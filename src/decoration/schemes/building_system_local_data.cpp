/*
 * Keeps a room's scheme slots in memory, beside the saved values that say which slot is in use and
 * how many are unlocked. InitBuildingSchemeData makes the slots empty and LoadAllSchemeData fills
 * them; before that the slot getters give none. One callback serves the room and its slots, so a
 * listener hears a change at either level. The mission variant follows the same two steps with a
 * single optional slot, and has nothing to buy, unlock or choose.
 */
#include "decoration/schemes/building_system_local_data.h"

#include <algorithm>

#include "platform/base/log.h"
#include "save/values/decoration.h"

namespace doorstep {
namespace {

constexpr SavedFor<bool, int> kHasBuy{"LandlordId{0}HasBuyKey"};

}  // namespace

// Reaches the slots that already exist; those made later are given the callback in
// InitBuildingSchemeData, so it may be set before or after the slots are made.
void BuildingSystemLocalData::SetDataChangedCallback(Action callback) {
  data_changed_callback_ = std::move(callback);
  for (BuildingSchemeData& scheme : schemes_) scheme.SetDataChangedCallback(data_changed_callback_);
}

// Without force, a room that has slots keeps them and its values in memory. Otherwise both values
// are read again from the save and assigned directly, so the room itself sends no notice here.
void BuildingSystemLocalData::InitBuildingSchemeData(bool force_init) {
  if (!schemes_.empty() && !force_init) return;
  unlocked_scheme_count_ = GameDataManager::GetUnLockedSchemeCount(landlord_id_);
  use_scheme_index_ = GameDataManager::GetUseSchemeIndex(landlord_id_);
  schemes_.clear();
  for (int i = 0; i < kMaxSchemeCount; ++i) {
    schemes_.emplace_back(landlord_id_, i).SetDataChangedCallback(data_changed_callback_);
  }
}

// Without reset_init a room that has no slots stays without them: the loop has nothing to load and
// IsAllLoaded remains false.
void BuildingSystemLocalData::LoadAllSchemeData(bool reset_init) {
  if (reset_init) InitBuildingSchemeData(true);
  for (BuildingSchemeData& scheme : schemes_) scheme.LoadLocalSaveData(reset_init);
}

bool BuildingSystemLocalData::IsAllLoaded() const {
  // all_of is true for an empty range, so without the first test a room with no slots would pass
  // for loaded.
  return !schemes_.empty() && std::ranges::all_of(schemes_, &BuildingSchemeData::HasInit);
}

int BuildingSystemLocalData::EnumeratorCount() const {
  // Begins at one step per slot, so the answer is 5 even before the slots are made.
  int count = kMaxSchemeCount;
  for (const BuildingSchemeData& scheme : schemes_) count += scheme.EnumeratorCount();
  return count;
}

bool BuildingSystemLocalData::HasBuy() const { return kHasBuy(landlord_id_); }

void BuildingSystemLocalData::SetHasBuy(bool bought) {
  // Saved before the notice goes out, so a listener that asks HasBuy gets the new value.
  kHasBuy.Set(landlord_id_, bought);
  NotifyChanged();
}

// An index of -1 or 5 gives slot 0. The bad value is left in place, so the error is logged again
// at each call.
int BuildingSystemLocalData::CheckUseSchemeIndex() const {
  if (use_scheme_index_ >= 0 && use_scheme_index_ < kMaxSchemeCount) return use_scheme_index_;
  LogError("使用的方案index出错UseSchemeIndex：{}默认返回第一个", use_scheme_index_);
  return 0;
}

// The index is not checked here; one that is out of range is caught when CheckUseSchemeIndex reads
// it.
void BuildingSystemLocalData::ChangeUseSchemeIndex(int scheme_index) {
  SetUseSchemeIndex(scheme_index);
  GameDataManager::SetUseSchemeIndex(landlord_id_, scheme_index);
}

void BuildingSystemLocalData::AddUnlockSchemeCount() {
  // Counts on from the saved value, not the member: with 2 saved, 3 is written first, and then the
  // member follows and listeners hear of it.
  const int count = GameDataManager::GetUnLockedSchemeCount(landlord_id_) + 1;
  GameDataManager::SetUnlockedSchemeCount(landlord_id_, count);
  SetUnLockedSchemeCount(count);
}

void BuildingSystemLocalData::SetUseSchemeIndex(int scheme_index) {
  use_scheme_index_ = scheme_index;
  NotifyChanged();
}

void BuildingSystemLocalData::SetUnLockedSchemeCount(int count) {
  unlocked_scheme_count_ = count;
  NotifyChanged();
}

Ref<BuildingSchemeData> BuildingSystemLocalData::GetTargetBuildingSchemeData(int scheme_idx) {
  // Locked slots are given too, since only existence is tested. ssize is signed, which keeps the
  // comparison with an int free of conversions.
  return scheme_idx >= 0 && scheme_idx < std::ssize(schemes_) ? &schemes_[scheme_idx] : nullptr;
}

Ref<BuildingSchemeData> BuildingSystemLocalData::GetCurrentBuildingSchemeData() {
  // The checked index lies in 0 to 4, so this gives none only while the room has no slots.
  return GetTargetBuildingSchemeData(CheckUseSchemeIndex());
}

const BuildingSchemeData::Records* BuildingSystemLocalData::GetTargetSchemeBuildingInfo(
    int scheme_idx) {
  const Ref<BuildingSchemeData> scheme = GetTargetBuildingSchemeData(scheme_idx);
  return scheme ? &scheme->CurBuildingInfoDic() : nullptr;
}

const BuildingSchemeData::Records* BuildingSystemLocalData::GetCurrrentSchemeBuildingInfo() {
  return GetTargetSchemeBuildingInfo(CheckUseSchemeIndex());
}

std::string BuildingSystemLocalData::GetBuildingSchemeName(int scheme_index) {
  const Ref<BuildingSchemeData> scheme = GetTargetBuildingSchemeData(scheme_index);
  return scheme ? scheme->SchemeName() : "";
}

void BuildingSystemLocalData::SetBuildingSchemeName(int scheme_index,
                                                    std::string_view scheme_name) {
  if (const auto scheme = GetTargetBuildingSchemeData(scheme_index)) {
    scheme->SetSchemeName(scheme_name);
  }
}

void MissionBuildingSystemLocalData::SetDataChangedCallback(Action callback) {
  data_changed_callback_ = std::move(callback);
  if (scheme_) scheme_->SetDataChangedCallback(data_changed_callback_);
}

void MissionBuildingSystemLocalData::InitBuildingSchemeData() {
  // Once made, the slot is never replaced, so a Ref to it holds as long as this object does,
  // unlike the slots of a room.
  if (scheme_) return;
  scheme_.emplace(mission_id_, 0, /*building_mission_scheme=*/true);
  scheme_->SetDataChangedCallback(data_changed_callback_);
}

void MissionBuildingSystemLocalData::LoadAllSchemeData() {
  InitBuildingSchemeData();
  // The call above guarantees a slot, so it is used without a test.
  scheme_->LoadLocalSaveData(true);
}

}  // namespace doorstep
