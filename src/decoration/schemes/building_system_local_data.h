#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "decoration/schemes/building_scheme_data.h"

namespace doorstep {

// One of the landlord's own rooms: whether it is bought, its five scheme slots, and which of them
// are unlocked and in use. GameDataManager::GetBuildingLocalData keeps one per room for the run.
class BuildingSystemLocalData {
 public:
  static constexpr int kMaxSchemeCount = 5;
  static constexpr int kFreeRoomId = 1;  // owned from the start

  explicit BuildingSystemLocalData(int landlord_id) : landlord_id_(landlord_id) {}
  BuildingSystemLocalData(const BuildingSystemLocalData&) = delete;

  int LandlordId() const { return landlord_id_; }
  // Hears every change of the room and of its slots.
  const Action& DataChangedCallback() const { return data_changed_callback_; }
  void SetDataChangedCallback(Action callback);

  // Makes the slots, unloaded. Forcing it replaces them, and Refs to the old ones die.
  void InitBuildingSchemeData(bool force_init);
  void LoadAllSchemeData(bool reset_init);
  bool IsAllLoaded() const;
  int EnumeratorCount() const;  // the load's progress

  bool HasBuy() const;
  void SetHasBuy(bool bought);

  int UseSchemeIndex() const { return use_scheme_index_; }
  // The same, or 0 with an error logged when it is no slot.
  int CheckUseSchemeIndex() const;
  void ChangeUseSchemeIndex(int scheme_index);
  int UnLockedSchemeCount() const { return unlocked_scheme_count_; }
  void AddUnlockSchemeCount();
  // These two do not save.
  void SetUseSchemeIndex(int scheme_index);
  void SetUnLockedSchemeCount(int count);

  // None for a slot that does not exist. Do not keep the records beyond the call.
  Ref<BuildingSchemeData> GetTargetBuildingSchemeData(int scheme_idx);
  Ref<BuildingSchemeData> GetCurrentBuildingSchemeData();
  const BuildingSchemeData::Records* GetTargetSchemeBuildingInfo(int scheme_idx);
  const BuildingSchemeData::Records* GetCurrrentSchemeBuildingInfo();

  std::string GetBuildingSchemeName(int scheme_index);
  void SetBuildingSchemeName(int scheme_index, std::string_view scheme_name);

 private:
  void NotifyChanged() const { Call(data_changed_callback_); }

  int landlord_id_;
  std::deque<BuildingSchemeData> schemes_;
  int use_scheme_index_ = 0;
  int unlocked_scheme_count_ = 0;
  Action data_changed_callback_;
};

// The same for a building mission's map, which has a single layout, saved under the mission's id.
class MissionBuildingSystemLocalData {
 public:
  explicit MissionBuildingSystemLocalData(int mission_id) : mission_id_(mission_id) {}
  MissionBuildingSystemLocalData(const MissionBuildingSystemLocalData&) = delete;

  int MissionId() const { return mission_id_; }
  const Action& DataChangedCallback() const { return data_changed_callback_; }
  void SetDataChangedCallback(Action callback);

  void InitBuildingSchemeData();
  void LoadAllSchemeData();
  bool IsAllLoaded() const { return scheme_ && scheme_->HasInit(); }

  // None before the slot is made.
  Ref<BuildingSchemeData> GetCurrentBuildingSchemeData() { return scheme_ ? &*scheme_ : nullptr; }
  const BuildingSchemeData::Records* GetCurrentSchemeBuildingInfo() const {
    return scheme_ ? &scheme_->CurBuildingInfoDic() : nullptr;
  }

 private:
  int mission_id_;
  std::optional<BuildingSchemeData> scheme_;
  Action data_changed_callback_;
};

}  // namespace doorstep

namespace doorstep::GameDataManager {

// Good for the whole run (decoration/house_records.cpp). A room has no slots until it has been
// asked for with `reset_init`, as the boot does; they then load over the next frames.
BuildingSystemLocalData& GetBuildingLocalData(int landlord_id, bool reset_init = false);
// Whether it stands in the scheme in use of any room.
bool GetFurnitureIsPlaced(int furniture_id);

}  // namespace doorstep::GameDataManager
