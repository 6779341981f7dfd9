#pragma once

#include <string>
#include <vector>

#include "core/framework/guide_target.h"
#include "decoration/editor/building_grid_map.h"
#include "decoration/schemes/building_save_data.h"
#include "platform/render/renderer.h"
#include "platform/scene/parts.h"
#include "tables/building_system_furniture.h"

namespace doorstep {

// One piece of decoration in the house: first the piece that the ghost carries, then, once put
// down, a piece that the controller owns. The furniture under `FurnitureRoot` is drawn once facing
// up-right and mirrored for the other facing or the other wall; the cells of `ColorGridParent`
// show its footprint while it is carried.
//
//   <Object with="PlacedObject"><Object name="FurnitureRoot">...</Object>
//     <Object name="ColorGridParent"/></Object>
class TopologySortManager;

class PlacedObject : public Component, public GuideTarget {
 public:
  static constexpr float kCarriedLift = 0.25f;

  // The piece's template under Prefabs/BuildingSystemFurniture/, or none.
  static Ref<PlacedObject> Create(Ref<Object> parent, Vec2 world, ePlacedObjectDir dir,
                                  const BuildingSystemFurnitureRow& cfg, int pose_idx,
                                  Vec2i pose_offset);
  static Ref<Object> GetPlacedParentTrans();

  void Setup(const BuildingSystemFurnitureRow& cfg, Vec2i origin);
  void SetSortSize(EPlacedGridType grid_type, int width, int height);
  // Makes a marker for every cell of the footprint, facing up-right on its own surface.
  void ShowColorGrid();
  // Mirrors the piece for its facing, or for standing on the other wall.
  void RefreshFacing();

  void OnPickUp();
  void OnPlaced(Vec2i floor_origin_index, bool init);
  // Ghost draws on "UI"; otherwise the cell's own layers, else "Floor3", "Floor1" or "Floor0" by
  // type, kept as the piece's own layer once chosen.
  void SetRenderLayer(int order, EPlacedLayerType type, const BuildingGridNode* node);
  void ShowOrHideFurniture(bool show) { SetActive(show); }
  // The middle of the markers, or the piece's own place without them.
  Vec2 GetCenterWorldPos() const;
  // The box of what is drawn, if anything is.
  std::optional<Rect> VisualBounds() const;

  // The carried piece reports itself as gripped; a placed one as pressed.
  void OnMouseHit();

  // A figure's pose, one of its row's AllPose; past the last, the first.
  void SetFriendPoseIndex(int pose_idx);
  void PlayFriendPoseAnim(std::string_view pose_name);
  // Where a figure's pose offset puts it, in steps of defaultXStep and defaultYStep; none for
  // furniture. It keeps the offset.
  Vec2 GetFurniturePoseOffsetPostion(Vec2i offset);
  // Nudges a figure by whole steps, or back onto its cell with `reset`; the layout in use keeps
  // the offset.
  void SetFriendPoseOffset(int direction_x, int direction_y, bool reset);
  // Whether a nudge that way stays within offsetXRange and offsetYRange steps of the cell.
  bool CanDirectionOffset(int x, int y) const;
  // A figure opens its pose editor, unless the backpack is open.
  void TryOpenChangePoseUI();
  // The tutorial's tap on the figure does the same.
  void OnGuideTargetClick(int) override { TryOpenChangePoseUI(); }

  std::vector<Vec2i> GetGridPositionList() const;

  const BuildingSystemFurnitureRow& CurItemCfg() const { return cfg_; }
  ePlacedObjectDir CurDir() const { return dir_; }
  void SetDir(ePlacedObjectDir dir) { dir_ = dir; }
  EPlacedGridType PlacedGridType() const { return grid_type_; }
  void SetPlacedGridType(EPlacedGridType type) { grid_type_ = type; }
  Vec2i Origin() const { return origin_; }
  Vec2i FloorOriginIndex() const { return floor_origin_; }
  void SetFloorOriginIndex(Vec2i cell) { floor_origin_ = cell; }
  int BlockId() const { return block_id_; }
  void SetBlockId(int id) { block_id_ = id; }
  int PoseIndex() const { return pose_index_; }
  void SetPoseIndex(int pose) { pose_index_ = pose; }
  Vec2i PoseOffset() const { return pose_offset_; }
  bool Placed() const { return placed_; }

  int GetSortWidth() const { return sort_width_; }
  int GetSortHeight() const { return sort_height_; }
  void SetSortWidth(int width) { sort_width_ = width; }
  // 0 low, 1 middle, 2 top, -1 for a fixed part of the room.
  int GetPlacedLayer() const { return layer_; }
  void SetPlacedLayer(int layer) { layer_ = layer; }
  const std::string& LayerName() const { return layer_name_; }
  const std::string& OriLayerName() const { return ori_layer_name_; }
  int LastLayer() const { return last_layer_; }
  const std::vector<Ref<Object>>& ColorGridList() const { return markers_; }
  Ref<Object> Root() const { return root_ ? root_ : ObjectRef(); }

 protected:
  void OnCreate() override;

 private:
  friend class TopologySortManager;

  Vec2 PoseOffsetPosition() const;
  static constexpr std::string_view kFallbackPose = "zou";

  OptionalChild<Object> furniture_root_{this, "FurnitureRoot"};
  OptionalChild<Object> color_grid_parent_{this, "ColorGridParent"};
  Value<float> default_x_step_{this, "defaultXStep", 0.25f};
  Value<float> default_y_step_{this, "defaultYStep", 0.25f};
  Value<int> offset_x_range_{this, "offsetXRange", 8};
  Value<int> offset_y_range_{this, "offsetYRange", 8};

  Ref<Object> root_;
  BuildingSystemFurnitureRow cfg_;
  Vec2i origin_{0};
  Vec2i floor_origin_{0};
  ePlacedObjectDir dir_ = ePlacedObjectDir::UpRight;
  EPlacedGridType grid_type_ = EPlacedGridType::Floor;
  int block_id_ = 0;
  int pose_index_ = -1;
  Vec2i pose_offset_{0};
  float lift_height_ = kCarriedLift;
  bool placed_ = false;
  std::vector<Ref<Renderer>> renderers_;
  std::vector<Ref<Object>> markers_;
  int sort_width_ = 1, sort_height_ = 1;
  int layer_ = -1;
  std::string layer_name_, ori_layer_name_;
  int last_layer_ = 0;
  int topology_slot_ = -1;  // the sorter's, while it knows the piece
};

// Marks a part of the room itself, a wall or a fitting, so that furniture sorts against it.
//
//   <Object with="PlacedObject ScenePlacedObject" gridType="0" width="2" height="1"
//           worldPos="Foot"/>
class ScenePlacedObject final : public Component {
 protected:
  void OnStart() override;

 private:
  Value<int> grid_type_{this, "gridType"};  // an EPlacedGridType
  Value<int> dir_{this, "objDir"};          // an ePlacedObjectDir
  Value<int> width_{this, "width", 1};
  Value<int> height_{this, "height", 1};
  Link<Object> world_pos_{this, "worldPos"};
};

}  // namespace doorstep
