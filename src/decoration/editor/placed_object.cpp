/*
 * Builds a furniture piece from its prefab and keeps its look in step with its state: cell
 * markers, mirroring, lift, sorting layer and, for friend-class pieces, pose. A piece starts out
 * carried, with markers shown and its root raised; OnPlaced drops the root and hides the markers,
 * and OnPickUp reverses both. The two share the lift height, which pose steps also update. Clicks
 * and pose changes are passed on to the current GridBuildingSystem. Pieces fixed in the scene skip
 * Create and register themselves with that editor on start.
 */
#include "decoration/editor/placed_object.h"

#include "core/lc_helper.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/friend_pose_controller.h"
#include "decoration/schemes/building_scheme_data.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(PlacedObject);
REGISTER_COMPONENT(ScenePlacedObject, PlacedObject);

namespace {

constexpr float kMarkerScale = 0.9f;
constexpr float kDropSeconds = 0.3f;
constexpr float kLoadDropSeconds = 0.01f;
constexpr float kLiftSeconds = 0.2f;

}  // namespace

// Returns null when the prefab is missing or carries no PlacedObject; in the second case the new
// object is destroyed first, so nothing is left in the scene.
Ref<PlacedObject> PlacedObject::Create(Ref<Object> parent, Vec2 world, ePlacedObjectDir dir,
                                       const BuildingSystemFurnitureRow& cfg, int pose_idx,
                                       Vec2i pose_offset) {
  const Template shape =
      Template::Find(Concat("Prefabs/BuildingSystemFurniture/", cfg.PrefabName()));
  if (!shape) return nullptr;
  const Ref<Object> made = shape.Instantiate(parent);
  made->SetPosition(world);
  const Ref<PlacedObject> placed = made->Get<PlacedObject>();
  if (!placed) {
    made->Destroy();
    return nullptr;
  }
  placed->Setup(cfg, {0, 0});
  // The grid type and facing must be set before RefreshFacing, which works out the mirroring from
  // them.
  placed->grid_type_ = cfg.PlacedGrid();
  placed->ShowColorGrid();
  placed->dir_ = dir;
  placed->RefreshFacing();
  placed->Root()->SetLocalPosition(placed->GetFurniturePoseOffsetPostion(pose_offset) +
                                   Vec2(0, kCarriedLift));
  placed->SetFriendPoseIndex(pose_idx);
  return placed;
}

// The shared parent is made on first use and made again if the stored reference has become empty.
Ref<Object> PlacedObject::GetPlacedParentTrans() {
  struct Root {
    Ref<Object> object;
  };
  Root& root = PerRun<Root>();
  if (!root.object) root.object = Object::Create("_placedObjects");
  return root.object;
}

void PlacedObject::OnCreate() {
  root_ = furniture_root_ ? Ref<Object>(furniture_root_) : ObjectRef();
  // Markers sit half a cell up (0.125), except on pieces that also carry a ScenePlacedObject.
  if (color_grid_parent_ && !Get<ScenePlacedObject>()) {
    color_grid_parent_->SetLocalPosition({0, GridBuildingSystem::kCellSize.y / 2});
  }
  // SetRenderLayer and VisualBounds work from this list, so a renderer added later is neither
  // sorted nor measured.
  renderers_ = root_->GetAllInChildren<Renderer>(true);
}

void PlacedObject::Setup(const BuildingSystemFurnitureRow& cfg, Vec2i origin) {
  cfg_ = cfg;
  origin_ = origin;
  layer_ = int(cfg.PlacedLayer());
  SetSortSize(cfg.PlacedGrid(), cfg.Width(), cfg.Height());
}

void PlacedObject::SetSortSize(EPlacedGridType grid_type, int width, int height) {
  switch (grid_type) {
    case EPlacedGridType::Floor:
      sort_width_ = width, sort_height_ = height;
      break;
    case EPlacedGridType::LeftWall:
      sort_width_ = width, sort_height_ = 1;
      break;
    case EPlacedGridType::RightWall:
      sort_width_ = height, sort_height_ = 1;
      break;
  }
}

void PlacedObject::ShowColorGrid() {
  // The list is emptied before any early return, so it never keeps markers from an earlier call.
  markers_.clear();
  if (!color_grid_parent_) return;
  color_grid_parent_->DestroyChildren();
  color_grid_parent_->SetActive(true);
  const Ref<GridBuildingSystem> controller = GridBuildingSystem::Instance();
  if (!controller) return;
  const EPlacedGridType own = cfg_.PlacedGrid();
  const Template& marker =
      own == EPlacedGridType::Floor ? controller->ColorGridNormal() : controller->ColorGridWall();
  if (!marker) return;
  BuildingGrid& normal = controller->NormalGridMap().MapGrid();
  // Cells are laid out from (0, 0) facing up-right whatever the piece's real facing; RefreshFacing
  // then mirrors them along with the piece.
  for (Vec2i cell :
       PlaceObjectHelper::GetGridPositionList({0, 0}, ePlacedObjectDir::UpRight, cfg_, own)) {
    const Ref<Object> made = marker.Instantiate(color_grid_parent_);
    // Wall markers are also placed by the normal grid, with the cell's position used as an offset
    // from the marker parent.
    made->SetLocalPosition(normal.GetAbsoluteCellCenterWorld(cell.x, cell.y));
    if (own == EPlacedGridType::RightWall) made->SetLocalScale(Vec2(kMarkerScale));
    if (own == EPlacedGridType::LeftWall) made->SetLocalScale(Vec2(-kMarkerScale, kMarkerScale));
    markers_.push_back(made);
  }
}

void PlacedObject::RefreshFacing() {
  float sign = 1;
  if (grid_type_ == EPlacedGridType::Floor) {
    sign = dir_ == ePlacedObjectDir::UpLeft ? -1.f : 1.f;
  } else {
    if (!cfg_) return;
    // A wall piece is drawn as it is on its configured wall and mirrored on the other one.
    sign = grid_type_ == cfg_.PlacedGrid() ? 1.f : -1.f;
  }
  // Friend-class pieces mirror the root and the markers separately, instead of scaling the whole
  // object.
  if (LC_Helper::CheckFurnitureIsFriendClassType(cfg_)) {
    root_->SetLocalScale({sign, 1});
    if (color_grid_parent_) color_grid_parent_->SetLocalScale({sign, 1});
  } else {
    GetObject().SetLocalScale({sign, 1});
  }
}

void PlacedObject::OnPickUp() {
  placed_ = false;
  const Ref<Object> root = root_;
  Tweens::LocalMoveY(root, lift_height_, kLiftSeconds).SetEase(Ease::kOutBounce);
  if (color_grid_parent_) color_grid_parent_->SetActive(true);
  block_id_ = 0;
}

void PlacedObject::OnPlaced(Vec2i floor_origin_index, bool init) {
  placed_ = true;
  // The height is saved before the drop starts, because OnPickUp raises the root back to it.
  lift_height_ = root_->LocalPosition().y;
  const Ref<Object> root = root_;
  Tweens::LocalMoveY(root, PoseOffsetPosition().y, init ? kLoadDropSeconds : kDropSeconds)
      .SetEase(Ease::kOutBounce);
  if (color_grid_parent_) color_grid_parent_->SetActive(false);
  floor_origin_ = floor_origin_index;
}

// The layer name chosen for a piece is remembered, so later calls without a node only change the
// order. For example, Middle with no node and nothing remembered gives "Floor1", and a later Top
// with no node still uses "Floor1". Ghost uses "UI" without touching the remembered name, so the
// piece can return to its own layer afterwards.
void PlacedObject::SetRenderLayer(int order, EPlacedLayerType type, const BuildingGridNode* node) {
  std::string name;
  if (type == EPlacedLayerType::Ghost) {
    name = "UI";
  } else if (node || ori_layer_name_.empty()) {
    const bool custom = node && node->CustomLayer();
    switch (type) {
      case EPlacedLayerType::Top:
        name = custom ? node->HighLayer : "Floor3";
        break;
      case EPlacedLayerType::Middle:
        name = custom ? node->MiddleLayer : "Floor1";
        break;
      case EPlacedLayerType::Low:
        name = custom ? node->LowLayer : "Floor0";
        break;
      default:
        break;
    }
    ori_layer_name_ = name;
  } else {
    name = ori_layer_name_;
  }
  for (const Ref<Renderer>& renderer : renderers_) {
    if (!renderer) continue;
    renderer->SetSortingLayer(name);
    renderer->SetSortingOrder(order);
  }
  last_layer_ = order;
  layer_name_ = std::move(name);
}

// Averages the marker positions; with no markers it falls back to the object's position, which
// also avoids dividing by zero.
Vec2 PlacedObject::GetCenterWorldPos() const {
  if (markers_.empty()) return Position();
  Vec2 sum{0};
  for (const Ref<Object>& marker : markers_) sum += marker->Position();
  return sum / float(markers_.size());
}

// Gives the bounds of the first enabled renderer that has any, not the union of them all.
std::optional<Rect> PlacedObject::VisualBounds() const {
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer && renderer->ActiveAndEnabled()) {
      if (const auto bounds = renderer->WorldBounds()) return bounds;
    }
  }
  return std::nullopt;
}

void PlacedObject::OnMouseHit() {
  const Ref<GridBuildingSystem> controller = GridBuildingSystem::Instance();
  if (!controller) return;
  if (placed_) {
    controller->OnClickPlacedItem(this);
  } else {
    // A carried piece reports its id, which the editor compares with the current item's to tell
    // whether the pointer is on the piece being dragged.
    controller->SetTmpMouseOverItemId(cfg_.Id());
  }
}

std::vector<Vec2i> PlacedObject::GetGridPositionList() const {
  // Uses the grid the piece is on now, which can differ from the configured one for a wall piece.
  return PlaceObjectHelper::GetGridPositionList(origin_, dir_, cfg_, grid_type_);
}

// A negative index is stored but plays nothing. One past the end goes back to 0: with three poses,
// 3 becomes 0. The last check covers an empty pose list, where even 0 is out of range.
void PlacedObject::SetFriendPoseIndex(int pose_idx) {
  pose_index_ = pose_idx;
  if (pose_idx < 0) return;
  const auto poses = cfg_.AllPose();
  if (pose_index_ > int(poses.size()) - 1) pose_index_ = 0;
  if (pose_index_ < int(poses.size())) PlayFriendPoseAnim(poses[pose_index_]);
}

void PlacedObject::PlayFriendPoseAnim(std::string_view pose_name) {
  const Ref<SkeletonAnimation> figure = root_->GetInChildren<SkeletonAnimation>(true);
  if (!figure) return;
  if (!figure->HasAnimation(pose_name)) {
    LogError("没有这个动画，配置错误请检查配置:{}动画名字:{}", cfg_.Id(), pose_name);
    pose_name = kFallbackPose;
  }
  figure->Loop(pose_name);
}

// Besides returning the position, this stores the offset for friend-class pieces; for others it
// returns zero and stores nothing.
Vec2 PlacedObject::GetFurniturePoseOffsetPostion(Vec2i offset) {
  if (!LC_Helper::CheckFurnitureIsFriendClassType(cfg_)) return Vec2(0);
  pose_offset_ = offset;
  return PoseOffsetPosition();
}

// Directions are counted in steps and added to the current offset, with no range check here;
// CanDirectionOffset is the test for that.
void PlacedObject::SetFriendPoseOffset(int direction_x, int direction_y, bool reset) {
  const Ref<Object> root = Root();
  if (reset) {
    root->SetLocalPosition({0, 0});
    pose_offset_ = Vec2i(0);
  } else {
    root->SetLocalPosition(root->LocalPosition() +
                           Vec2{*default_x_step_ * direction_x, *default_y_step_ * direction_y});
    pose_offset_ += Vec2i{direction_x, direction_y};
  }
  // The next pick-up must rise from the new pose, so the lift height follows each step; otherwise
  // the piece would go to the height of the old pose.
  lift_height_ = root->LocalPosition().y + kCarriedLift;
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (const auto scheme = editor ? editor->GetCurrentBuildingSchemeData() : nullptr) {
    scheme->OnChangePlacedObjectPoseOffset(InstanceId(), pose_offset_);
  }
}

void PlacedObject::TryOpenChangePoseUI() {
  if (!LC_Helper::CheckFurnitureIsFriendClassType(cfg_) || !BackpackUI::InstanceIsNull()) return;
  FriendPoseController::Instance()->OpenControllerUI(Get<PlacedObject>());
}

// The limits themselves can be reached: with an x range of 3, a step of +1 is allowed from 2 but
// not from 3. A request of (0, 0) gives false.
bool PlacedObject::CanDirectionOffset(int x, int y) const {
  return (x > 0 && pose_offset_.x < *offset_x_range_) ||
         (x < 0 && pose_offset_.x > -*offset_x_range_) ||
         (y > 0 && pose_offset_.y < *offset_y_range_) ||
         (y < 0 && pose_offset_.y > -*offset_y_range_);
}

Vec2 PlacedObject::PoseOffsetPosition() const {
  if (!LC_Helper::CheckFurnitureIsFriendClassType(cfg_)) return Vec2(0);
  return {*default_x_step_ * pose_offset_.x, *default_y_step_ * pose_offset_.y};
}

// Facing, grid and size come from this component's own fields rather than a furniture row, so the
// sort size is set directly instead of through Setup.
void ScenePlacedObject::OnStart() {
  const Ref<PlacedObject> placed = Get<PlacedObject>();
  const auto type = EPlacedGridType(*grid_type_);
  placed->SetDir(ePlacedObjectDir(*dir_));
  placed->SetPlacedGridType(type);
  placed->SetSortSize(type, width_, height_);
  placed->SetPlacedLayer(-1);
  const Ref<GridBuildingSystem> controller = GridBuildingSystem::Instance();
  if (!controller) return;
  // The origin cell is set before the piece joins the editor's list, so it is already in place
  // when the sorter receives it.
  placed->SetFloorOriginIndex(controller->GetAbsoluteWorldIndex(type, world_pos_->Position()));
  controller->Add2PlacedList(placed);
}

}  // namespace doorstep
