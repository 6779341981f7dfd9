#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/collider.h"
#include "platform/scene/parts.h"
#include "rooms/furniture/furniture_info.h"
#include "tables/enums.h"

namespace doorstep {

class BuildingUnit;
class FurnitureRow;
class RoomBuildingCdShow;

enum class eRoomState { None, Lock, Open };

// A building that is furnished piece by piece: a rentable room, or a water or electric room. It
// holds at most one piece of each type, keeps their totals and their saved record, shows its
// construction and answers taps.
//
// Attributes: room, scene, floor and layerOffset. The children of "Furniture", named after
// furniture types, are where the pieces stand.
class Upgradable : public Component {
 public:
  int RoomID() const { return room_id_; }
  int SceneID() const { return scene_id_; }
  BuildingLayer RoomLayer() const { return room_layer_; }
  int RoomBaseLayerOffset() const { return room_base_layer_offset_; }
  RoomType CurRoomType() const { return cur_room_type_; }
  bool IsInit() const { return init_; }
  Ref<BuildingUnit> OwnerUnit() const { return owner_unit_; }
  void SetOwnerBuildingUnit(Ref<BuildingUnit> unit) { owner_unit_ = unit; }

  // Furniture

  // Gives the new id, or 0 or -1 if there is no next level. The caller has taken the price.
  int UpgradeFurniture(FurnitureType type, int furniture_id);
  // Places a piece, in the stead of the one of its type.
  void RefreshOneFurniture(int furniture_id, bool is_upgrade);
  int GetFurnitureNextLevelID(FurnitureType type, int furniture_id) const;
  // These two give -1 for a type that the room lacks.
  int GetFurnitureLevel(FurnitureType type) const;
  int GetFurnitureIDByType(FurnitureType type) const;
  // Whether a piece of the type stands there, at level 1 or more.
  bool IsFurnitureOpen(FurnitureType type) const;
  Ref<FurnitureInfo> GetFurniture(FurnitureType type) const;
  Ref<Object> GetFurnitureInteractionTrans(FurnitureType type) const;
  // The first whose next level prosperity allows, or Null1.
  FurnitureType GetOneCanUpgradeFurnitureType() const;
  // The id of every piece, built or not, in the record's order.
  std::vector<int> FurnitureIDs() const;

  // Selects the piece, or previews one that is not built yet; gives what the camera should follow.
  Ref<Object> GetFurnitureFollowTarget(FurnitureType type, int furniture_id);
  // Ends the preview and the selection.
  void DestroyPreviewObj();

  std::string GetRoomFurnitureInfo() const;
  void SaveRoomFurnitureInfo(std::string_view furniture_info) const;
  void SaveCurRoomFurnitureInfo() const;

  // A special piece takes the place of a placeholder, and gives it back when it is recycled.
  void ReplaceSpecialFurnitureSlot(int slot, FurnitureType special_type);
  int RecycleSpecialFurniture(FurnitureType special_type);
  int GetSpecialFurnitureSlot(FurnitureType special_type) const;

  // Totals of the pieces. Earnings are hundredths of a coin each game hour.

  int TotalUsedWater() const { return total_used_water_; }
  int TotalUsedEnergy() const { return total_used_energy_; }
  int TotalSupplyWaterOrElectric() const { return total_supply_water_or_electric_; }
  float TotalEarning() const { return total_earning_; }
  float SpecialEarning() const { return special_earning_; }
  void RefreshTotalEarning();

  // Per cent, from the two sums of levels below.
  float BuildProgress() const { return build_progress_; }
  void RefreshBuildProgress();
  void RefreshProgressCallback();

  int now_total_furniture_level = 0;
  int max_total_furniture_level = 0;
  // Coins a game day, as of the last rent.
  float total_daily_income = 0;

  // Construction

  virtual bool GetRoomIsOpened(int /*room_id*/) const { return true; }
  eRoomState CurRoomState() const { return cur_room_state_; }
  Ref<Object> CDShowPos() const { return cd_show_pos_; }
  Ref<RoomBuildingCdShow> GetRoomBuildingCd() const { return building_cd_; }
  // Whether it is the next room of its unit to be built, and carries the sign.
  bool ShowAnimation() const { return show_animation_; }
  void SetNextToBuild(bool next);
  void RefreshRoomBuildInfo();

  // Taps

  // What a tap does: the room's panel once it is open, and its building panel before.
  void ShowUI();
  virtual void ShowUpdateUI() {}
  virtual void PowerSystemChange(bool /*has_power*/) {}

 protected:
  void Load(const Attributes& attributes) override;
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { RefreshRoomBuildInfo(); }

  virtual void Init();
  virtual void OnRefreshOneFurniture(FurnitureInfo& /*piece*/) {}
  // A press that may become a tap, and the tap: let go near where it began.
  virtual void OnMousePressDown() {}
  virtual void OnTap() { ShowUI(); }
  // The room has been locked or opened; and, for the second, finished before the player's eyes.
  virtual void OnRoomStateChanged() {}
  virtual void OnBuilt() {}

 private:
  // An entry of the saved record. One that could not be read keeps its text, and has no type.
  struct Entry {
    FurnitureType type;
    int id;
    std::string unread;
  };

  void RoomInit();
  void LoadFurniture(const std::string& list);
  const Entry* FindEntry(FurnitureType type) const;
  void SetEntry(FurnitureType type, int id);
  void RemoveEntry(FurnitureType type);
  Ref<FurnitureInfo> CreatePiece(FurnitureRow row) const;
  Ref<FurnitureInfo> TakePiece(FurnitureType type);
  void RetirePiece(Ref<FurnitureInfo> old_piece, Ref<FurnitureInfo> successor);
  void FillPiece(FurnitureInfo& piece, FurnitureRow row) const;
  void AddToTotals(const FurnitureInfo& piece, int sign);
  void AnnounceUpgrade(const FurnitureInfo& piece, int old_supply) const;

  void CompleteBuild();
  void OnCompleteBuild();
  bool TakesTaps() const;
  void OnPress();
  void OnRelease();

  Value<int> room_id_{this, "room"};
  Value<int> scene_id_{this, "scene", 1};
  Value<int> room_base_layer_offset_{this, "layerOffset"};
  BuildingLayer room_layer_ = BuildingLayer::Floor1;
  Child<Collider> collider_{this, "."};
  Child<Object> generate_parent_{this, "Furniture"};
  OptionalChild<Object> lock_obj_{this, "LockObj"};
  OptionalChild<Object> next_lock_obj_{this, "NextLockObj"};
  OptionalChild<Object> cd_show_pos_{this, "CDShowPos"};

  RoomType cur_room_type_ = RoomType::NormalRoom;
  Ref<BuildingUnit> owner_unit_;
  bool init_ = false;

  std::map<FurnitureType, Ref<FurnitureInfo>> furniture_map_;
  std::vector<Entry> furniture_id_map_;
  size_t freed_entry_ = SIZE_MAX;  // The place that the next new entry takes.
  int total_used_water_ = 0;
  int total_used_energy_ = 0;
  int total_supply_water_or_electric_ = 0;
  float total_earning_ = 0;
  float special_earning_ = 0;
  float build_progress_ = 0;

  Ref<Object> preview_game_obj_;
  Ref<Object> cur_hide_game_obj_;
  Ref<FurnitureInfo> cur_selected_furniture_;

  eRoomState cur_room_state_ = eRoomState::None;
  // The room's end time of building, as last read from the rooms' manager.
  bool end_time_known_ = false;
  uint64_t end_time_of_ = 0;
  uint32_t end_time_changes_ = 0;
  int end_time_room_ = 0;
  int64_t end_time_ = 0;
  bool show_animation_ = false;
  Ref<RoomBuildingCdShow> building_cd_;
  Vec2 mouse_position_{0};
  bool tapping_ = false;  // The last press was taken, and may yet become a tap.
};

}  // namespace doorstep
