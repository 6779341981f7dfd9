#pragma once

#include <vector>

#include "decoration/editor/building_grid_map.h"
#include "decoration/editor/topology_sort_manager.h"
#include "decoration/schemes/building_save_data.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/parts.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"
#include "tables/building_system_furniture.h"
#include "ui/base/singleton.h"

namespace doorstep {

class BuildingSchemeData;
class PlacedObject;

// What a decoration scene's HUD offers the editor.
class ICommonBuildingSystemUI {
 public:
  enum class BuildingSystemSceneType { Normal, Mission };

  virtual BuildingSystemSceneType GetCurBuildingSceneType() const = 0;
  virtual void ShowOrHideDownMenuGo(bool show) = 0;
  virtual void ShowOrHideTopMenuGo(bool show) = 0;
  virtual void ShowOrHideLayoutModeUI(bool show) = 0;
  virtual void ShowOrHideLeftMenuGo(bool show) = 0;
  // The height of the notch; a given bar moves below it.
  virtual float GetSafeAreaOffiset(Ref<RectTransform> top) = 0;
  virtual void HidePanel() = 0;
  virtual void ShowPanel() = 0;

 protected:
  ~ICommonBuildingSystemUI() = default;
};

// The editor of one decoration scene: its four grids (the base floor for coverings, the floor for
// furniture, and the two walls), what stands on them, the sorter, and the touches that take a
// piece from the backpack, lift a placed one with a hold, carry, place, turn, put back and brush.
// Each change goes to the layout in use at once.
//
// Its cells are 0.5 x 0.25: the markers, the lift and the pose steps are measured in them.
class GridBuildingSystem : public SingletonNoNewScript<GridBuildingSystem> {
 public:
  enum class BuildingStateType { Idle, HoldingOnUI, InEditor, InReEditor };

  static constexpr Vec2 kCellSize{0.5f, 0.25f};
  static constexpr int kHitCapacity = 8;
  static constexpr float kArrowSeconds = 0.2f;
  static constexpr float kLiftSeconds = 0.5f;
  static constexpr float kPanPixels = 10;

  virtual int BuildingSystemId() const { return 0; }
  virtual Ref<BuildingSchemeData> GetCurrentBuildingSchemeData() const { return nullptr; }

  // Loading

  void StartInitPlacedData(std::vector<BuildingSaveData> records);
  // A fixed part of the room joins the sorter.
  void Add2PlacedList(Ref<PlacedObject> placed);
  bool InitFinished() const { return init_finished_; }
  // A layout is being put down, over the next frames.
  bool Placing() const { return placing_; }

  // Input

  void HoldingOnUI(int cfg_id);
  void OnClickPlacedItem(Ref<PlacedObject> placed);
  void SetTmpMouseOverItemId(int id) { mouse_over_id_ = id; }
  bool bInTopDraggingItem() const { return cur_cfg_ && mouse_over_id_ == cur_cfg_.Id(); }
  void SetCurClickPlaceObject(Ref<PlacedObject> placed) { pressed_ = placed; }
  Ref<PlacedObject> PressedObject() const { return pressed_; }

  // Modes

  void EnterEditorState(bool for_continue);
  void OnInEditorState(Ref<PlacedObject> pick_up, bool for_continue);
  void EnterReEditorState(Ref<PlacedObject> pick_up);
  void EnterIdleState();
  void EnterEditorMode();
  void ExitEditorMode();
  bool IsEditorMode() const { return state_ == BuildingStateType::InEditor; }
  bool InLayoutMode() const { return in_layout_mode_; }
  BuildingStateType State() const { return state_; }
  void SetState(BuildingStateType state) { state_ = state; }

  // The layout controls

  Ref<PlacedObject> PlacedCurItem();
  void ResetCurItem();
  void Back2Backpack();
  void ChangeDir();
  bool CanChangeDir() const;
  void BrushCurBlockObject();
  void DeletePlacedObject();
  void ClearAllPlacedObj(bool change_scheme);
  void ShowOrHideAllPlaceObject(bool show);
  void ShowOrHideSceneGrid(bool show);
  bool SceneGridShown() const;

  // Placing and removing

  Ref<PlacedObject> PlaceOneItem(bool init, bool show_failed_tips, bool brush);
  bool TestCanBuild(Vec2i origin, bool init, std::vector<Vec2i>& cells);
  bool CanBuildInGrid(const BuildingGridNode* node) const;
  void OnUnPlacedObject(Ref<PlacedObject> placed, bool change_scheme);
  bool CheckChangeDirForWall();
  bool CheckShouldChangeWallDir() const;
  Vec2i GetLowestOriginForWall(Vec2i cell);
  Vec2i GetWallCornerIndex(Vec2i cell);
  void CheckContinueBuild(Vec2i origin);
  void ReorderItemRenderLayer(std::string_view layer);

  // Grids

  void SetPlacedGridType(EPlacedGridType grid_type);
  Vec2 GetMouseWorldSnappedPosition(Vec2 world) const;
  Vec2 GetCreateWorldSnappedPosition() const;
  Vec2i GetAbsoluteWorldIndex(EPlacedGridType grid_type, Vec2 world) const;
  BuildingGrid& CurrentMapGrid() const { return current_map_->MapGrid(); }
  BuildingGridMap& NormalGridMap() const { return *normal_map_; }
  BuildingGridMap& FloorBaseGridMap() const { return *floor_base_map_; }
  BuildingGridMap& WallGridMap(EPlacedGridType side) const;
  const Template& ColorGridNormal() const { return color_grid_normal_; }
  const Template& ColorGridWall() const { return color_grid_wall_; }

  // Where floating controls stand, in the world.
  Vec2 GetLayoutControllerShowPos() const;
  Vec2 GetBuildingHelperShowPos() const;
  Vec2 GetArrowTipsObjectPosition() const;

  const BuildingSystemFurnitureRow& CurPlacedItemCfg() const { return cur_cfg_; }
  ePlacedObjectDir CurDir() const { return dir_; }
  int PoseIndex() const { return pose_index_; }
  Vec2i PoseOffset() const { return pose_offset_; }
  EPlacedGridType PlacedGridType() const { return grid_type_; }
  Vec2 PlacedObjTargetPosition() const { return target_; }
  void SetPlacedObjTargetPosition(Vec2 target) { target_ = target; }
  Ref<PlacedObject> LastPlaceObject() const { return last_placed_; }
  ICommonBuildingSystemUI* CommonBuildingSystemUI() const { return hud_; }
  void SetCommonBuildingSystemUI(ICommonBuildingSystemUI* hud) { hud_ = hud; }
  const std::vector<Ref<PlacedObject>>& GetAllPlacedObjectList() const { return placed_; }
  const TopologySortManager& Sorter() const { return sorter_; }

 protected:
  virtual void OnReset() {}
  virtual void OnInitFinish() {}
  virtual bool CanEnterReEditorState() const { return true; }
  virtual bool CheckTestBuildCount(bool /*init*/) { return true; }
  virtual void OnAddOneObject(Ref<PlacedObject>) {}
  virtual void OnRemoveOneObject(Ref<PlacedObject>) {}

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine InitPlacedObj(std::vector<BuildingSaveData> records);
  Routine StartBrushCurBlockObject();
  void FillinDirPosOffset(const BuildingSystemFurnitureRow& cfg, ePlacedObjectDir dir,
                          EPlacedGridType grid_type);
  bool HasPieceToPlace() const;
  void CheckMouseClickTarget();
  // The piece drawn in front first: by sorting layer, then by order.
  static bool SortHitPlacedObject(const Ref<PlacedObject>& a, const Ref<PlacedObject>& b);
  void StepPress();
  void CancelPress();
  void RemoveAndDestroy(Ref<PlacedObject> placed, bool change_scheme);
  std::optional<Rect> GhostBounds() const;

  Link<BuildingGridMap> floor_base_map_{this, "floorBase"};
  Link<BuildingGridMap> normal_map_{this, "normal"};
  Link<BuildingGridMap> left_wall_map_{this, "leftWall"};
  Link<BuildingGridMap> right_wall_map_{this, "rightWall"};
  Link<Object> scene_grid_{this, "sceneGrid"};
  Value<std::string> color_grid_normal_path_{this, "colorGridNormal"};
  Value<std::string> color_grid_wall_path_{this, "colorGridWall"};
  Template color_grid_normal_, color_grid_wall_;

  Vec2 target_{0};
  ICommonBuildingSystemUI* hud_ = nullptr;
  BuildingSystemFurnitureRow cur_cfg_;
  Ref<PlacedObject> last_placed_;
  Ref<BuildingGridMap> current_map_;
  ePlacedObjectDir pick_up_dir_ = ePlacedObjectDir::UpRight;
  Vec2 pick_up_position_{0};
  ePlacedObjectDir dir_ = ePlacedObjectDir::UpRight;
  int pose_index_ = -1;
  Vec2i pose_offset_{0};
  EPlacedGridType grid_type_ = EPlacedGridType::Floor;
  BuildingStateType state_ = BuildingStateType::Idle;
  int mouse_over_id_ = -1;
  double press_time_ = 0;
  Vec2 press_point_{0};
  Ref<PlacedObject> pressed_;
  Vec2 wall_test_position_{0};
  std::vector<Vec2i> candidate_offsets_;
  std::vector<Vec2i> cells_;
  bool first_update_ = true;
  TopologySortManager sorter_;
  std::vector<Ref<PlacedObject>> placed_;
  bool in_layout_mode_ = false;
  bool ignore_reorder_ = false;
  bool init_finished_ = false;
  bool placing_ = false;
  std::vector<Ref<PlacedObject>> hits_;
};

// The landlord's own rooms: the layout is the room's slot in use, and holds at most 2,101 pieces,
// of which at most 201 figures.
class LandlordGridBuildingSystem final : public GridBuildingSystem {
 public:
  static constexpr int kMaxRecords = 2100;  // more than this is full
  static constexpr int kMaxFigures = 200;

  int BuildingSystemId() const override;
  Ref<BuildingSchemeData> GetCurrentBuildingSchemeData() const override;

 protected:
  bool CheckTestBuildCount(bool init) override;
};

}  // namespace doorstep
