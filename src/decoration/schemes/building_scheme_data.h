#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "decoration/schemes/building_save_data.h"
#include "platform/scene/routine.h"

namespace doorstep {

class BackPackBase;

// One layout of the decoration editor: a room's scheme slot, or a building mission's map. It keeps
// the layout's records, saves each change at once, and moves a piece out of the backpack for every
// one placed and back for every one removed, so that a piece is always in exactly one of the two.
//
// Its long operations are routines. Start them with the scheme as their owner, so that they outlive
// the scene, one at a time, and wait for the flag that each sets.
class BuildingSchemeData : public Tracked {
 public:
  using Records = std::map<int, BuildingSaveData>;  // by index
  static constexpr int kNeverLoaded = -1;

  BuildingSchemeData(int landlord_id, int scheme_idx, bool building_mission_scheme = false)
      : landlord_id_(landlord_id),
        scheme_idx_(scheme_idx),
        building_mission_scheme_(building_mission_scheme) {}

  int LandlordId() const { return landlord_id_; }
  int SchemeIdx() const { return scheme_idx_; }
  bool BuildingMissionScheme() const { return building_mission_scheme_; }
  void SetDataChangedCallback(Action callback) { data_changed_callback_ = std::move(callback); }
  // Where a mission's figures come from and go back to while its editor is open; the mission's
  // editor lends them, and takes them back as it goes.
  void SetTempBackPack(Ref<BackPackBase> figures) { temp_back_pack_ = figures; }

  // The highest index that is saved, or kNeverLoaded.
  int MaxIdx() const;
  void SetMaxIdx(int idx);
  std::string SchemeName() const;
  void SetSchemeName(std::string_view name);

  const Records& CurBuildingInfoDic() const { return records_; }
  // The records as they are saved, whether or not they have been loaded.
  DecorationLayout ReadSavedLayout() const;
  bool GetFurnitureIsPlacedInSceneById(int furniture_id) const;
  // Whether the stock that a placement takes from holds one of the piece.
  bool HasPieceToPlace(int furniture_id) const;
  int GetCurFriendFurnitureCount() const;

  // Loads over the next frames, and sets HasInit. A slot's first load copies the room's default
  // layout, free and at once.
  void LoadLocalSaveData(bool reset_init);
  bool HasInit() const { return has_init_; }
  int EnumeratorCount() const { return enumerator_count_; }  // the load's progress

  // Empties the layout and sets HasRemoveAll. With `apply`, for a cloud copy, the pieces do not go
  // back to the backpack and no change is reported.
  Routine OnRemoveAllPlacedObject(bool apply);
  bool HasRemoveAll() const { return has_remove_all_; }
  // Fills an emptied layout from a BuildingSystemScheme plan, and sets HasInit.
  Routine ReplaceLocalSaveDataFromScheme(int scheme_id);

  // The editor's side. A placed object is known by its InstanceId.

  // Forgets the old scene's objects and gives the records to place in the new one, each of which is
  // then reported with OnPlacedObjForInit.
  DecorationLayout LoadSaveData();
  void OnPlacedObjForInit(uint64_t object, int idx) { object_indexes_[object] = idx; }
  // `placement` needs only its piece, position and pose.
  void OnPlacedObject(uint64_t object, BuildingSaveData placement);
  void OnRemovePlacedObject(uint64_t object);
  void OnChangePlacedObjectPose(uint64_t object, int pose_index);
  void OnChangePlacedObjectPoseOffset(uint64_t object, Vec2i pose_offset);

 private:
  Routine LoadRecords(int max_idx);
  void LoadDefaultLayout();
  DecorationLayout ParseShippedLayout(std::string_view text) const;
  std::optional<BuildingSaveData> LoadRecord(int idx) const;
  void AddRecord(const BuildingSaveData& record);
  BuildingSaveData* RecordOf(uint64_t object);
  void Forget();
  void SetHighestIndex(int idx);
  std::string MaxIdxKey() const;

  Ref<BackPackBase> StockOf(int furniture_id) const;
  void ReturnPiece(const BuildingSaveData& record) const;
  void NotifyChanged() const { Call(data_changed_callback_); }
  void NotifyPiecesMoved() const;

  int landlord_id_;
  int scheme_idx_;
  bool building_mission_scheme_;
  Action data_changed_callback_;
  Ref<BackPackBase> temp_back_pack_;

  Records records_;
  std::unordered_map<uint64_t, int> object_indexes_;
  int highest_index_ = 0;

  RoutineHandle loading_;
  bool replacing_ = false;
  bool has_init_ = false;
  bool has_remove_all_ = false;
  int enumerator_count_ = 0;
};

}  // namespace doorstep
