/*
 * Runs the decoration editor: it loads the stored layout, turns presses and drags into editor
 * states and keeps the grid, the piece in hand and the panels in step. OnUpdate drives it, first
 * waiting for the scheme's data, then for the loading routine, and only then handling input. From
 * Idle a piece enters the editor by being dragged off the backpack or by a long press on one that
 * stands in the room; placing it or putting it back leads to Idle again. The current map depends
 * on both the grid type and cur_cfg_, so cur_cfg_ is set before SetPlacedGridType is called.
 */
#include "decoration/editor/grid_building_system.h"

#include <algorithm>

#include "core/lc_helper.h"
#include "decoration/editor/building_ghost.h"
#include "decoration/editor/building_system_manager.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/editor/place_object_helper.h"
#include "decoration/editor/placed_object.h"
#include "decoration/panels/backpack_ui.h"
#include "decoration/panels/building_layout_controller.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/clock.h"
#include "platform/render/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/input.h"
#include "save/values/tutorial.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {

namespace {

// The tutorial of the figure pose editor.
constexpr int kPlaceRenterGuide = 18001;

}  // namespace

REGISTER_COMPONENT(LandlordGridBuildingSystem);

void GridBuildingSystem::OnCreate() {
  color_grid_normal_ = Template::Load(*color_grid_normal_path_);
  color_grid_wall_ = Template::Load(*color_grid_wall_path_);
  for (BuildingGridMap* map :
       {&*floor_base_map_, &*normal_map_, &*left_wall_map_, &*right_wall_map_}) {
    map->Init();
  }
  // MapGrid dereferences an optional, so the maps are initialised before the sorter asks for the
  // floor's grid.
  sorter_.InitTopology(floor_base_map_->MapGrid());
  current_map_ = normal_map_;
  scene_grid_->SetActive(false);
  hits_.reserve(kHitCapacity);
}

BuildingGridMap& GridBuildingSystem::WallGridMap(EPlacedGridType side) const {
  // Whatever is not RightWall gets the left wall, Floor included, so callers rule out the floor
  // beforehand.
  return side == EPlacedGridType::RightWall ? *right_wall_map_ : *left_wall_map_;
}

// Loading

void GridBuildingSystem::StartInitPlacedData(std::vector<BuildingSaveData> records) {
  OnReset();
  placing_ = true;
  StartRoutine(InitPlacedObj(std::move(records)));
}

void GridBuildingSystem::Add2PlacedList(Ref<PlacedObject> placed) {
  // Joins the sorting only. The piece is not added to placed_, so clearing, brushing and hiding
  // pass it by.
  sorter_.Add2TopologyMapGrid(placed);
}

// Input

void GridBuildingSystem::HoldingOnUI(int cfg_id) {
  // Repeated calls during one hold change nothing, so the state and configuration are set up once.
  if (state_ == BuildingStateType::HoldingOnUI) return;
  state_ = BuildingStateType::HoldingOnUI;
  cur_cfg_ = BuildingSystemFurnitureReps().GetByPK(cfg_id);
  // An id without a row undoes the state set above.
  if (!cur_cfg_) return EnterIdleState();
  // Figures start in pose 0; -1 stands for a piece without poses.
  pose_index_ = LC_Helper::CheckFurnitureIsFriendClassType(cur_cfg_) ? 0 : -1;
  SetPlacedGridType(cur_cfg_.PlacedGrid());
}

void GridBuildingSystem::OnClickPlacedItem(Ref<PlacedObject> placed) {
  // Only notes what was pressed, when and where. StepPress decides later whether it becomes a tap,
  // a pan or a lift.
  if (state_ != BuildingStateType::Idle) return;
  pressed_ = placed;
  press_time_ = Clock::Now();
  press_point_ = Input::PointerPosition();
}

void GridBuildingSystem::OnUpdate() {
  if (first_update_) {
    const Ref<BuildingSchemeData> scheme = GetCurrentBuildingSchemeData();
    // Asked each frame until the scheme has its data, with the wait window open meanwhile.
    // Clearing first_update_ makes the load start just once.
    if (scheme && scheme->HasInit()) {
      first_update_ = false;
      StartInitPlacedData(scheme->LoadSaveData());
    } else if (WaitUI::InstanceIsNull()) {
      WaitUI::Instance()->InitUI(false);
    }
  }
  if (!init_finished_) return;
  // Runs before the switch, so a press noted here is already seen by StepPress in the same frame.
  if (Input::PointerDown()) CheckMouseClickTarget();
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->OnEditorUpdate();

  switch (state_) {
    case BuildingStateType::InEditor:
    case BuildingStateType::InReEditor: {
      // A wall piece is tested for a change of wall only after the target has moved more than 0.1
      // units since the last test, as the squared distance is compared with 0.01.
      const Vec2 moved = target_ - wall_test_position_;
      if (grid_type_ != EPlacedGridType::Floor && Input::PointerHeld() &&
          glm::dot(moved, moved) > 0.01f) {
        CheckChangeDirForWall();
      }
      break;
    }
    case BuildingStateType::HoldingOnUI:
      if (!Input::PointerHeld()) {
        EnterIdleState();  // lifted over the backpack
      } else if (!LC_Helper::IsOverUIGameObject()) {
        state_ = BuildingStateType::InEditor;
        OnInEditorState(nullptr, false);
        EnterEditorMode();
      }
      break;
    case BuildingStateType::Idle:
      StepPress();
      break;
  }
}

// Follows a press on a standing piece. Moving further than kPanPixels drops it, as the finger is
// panning; holding shows the arrow and then lifts the piece; letting go earlier counts as a tap
// and may open the pose panel.
void GridBuildingSystem::StepPress() {
  if (pressed_ && Input::PointerHeld()) {
    const Vec2 moved = Input::PointerPosition() - press_point_;
    // Squared lengths are compared, which spares the square root.
    if (glm::dot(moved, moved) > kPanPixels * kPanPixels) return CancelPress();
    const double held = Clock::Now() - press_time_;
    EditorShell& shell = EditorShell::Get();
    // The shell's functions may be unset, so each is checked before its call; arrow_open keeps the
    // arrow from being started again every frame.
    if (held > kArrowSeconds && shell.arrow_open && !shell.arrow_open() && shell.show_arrow) {
      shell.show_arrow(GetArrowTipsObjectPosition());
    }
    if (held > kLiftSeconds) {
      // EnterReEditorState clears pressed_, so the lift happens once for each press.
      EnterReEditorState(pressed_);
      if (shell.destroy_arrow) shell.destroy_arrow();
    }
    return;
  }
  if (Input::PointerUp()) {
    // Comes before CancelPress, which forgets the piece.
    if (pressed_) pressed_->TryOpenChangePoseUI();
    CancelPress();
  }
}

void GridBuildingSystem::CancelPress() {
  pressed_ = nullptr;
  EditorShell& shell = EditorShell::Get();
  if (shell.arrow_open && shell.arrow_open() && shell.destroy_arrow) shell.destroy_arrow();
}

bool GridBuildingSystem::SortHitPlacedObject(const Ref<PlacedObject>& a,
                                             const Ref<PlacedObject>& b) {
  const int layer_a = SortingLayerValue(a->LayerName()),
            layer_b = SortingLayerValue(b->LayerName());
  return layer_a != layer_b ? layer_a > layer_b : a->LastLayer() > b->LastLayer();
}

void GridBuildingSystem::CheckMouseClickTarget() {
  if (LC_Helper::IsOverUIGameObject() || !CanEnterReEditorState()) return;
  hits_.clear();
  // Every collider first: the engine orders them by size, and the front piece may be a big one.
  for (const Ref<Collider>& collider : Collider::At(LC_Helper::GetMouseWorldPosition())) {
    // The brush handle rides on the carried piece, but a press on it is the handle's alone.
    if (collider->ObjectName() == "brushTrans") return hits_.clear();
    if (const Ref<PlacedObject> placed = collider->GetObject().GetInParent<PlacedObject>()) {
      if (!placed->Get<ScenePlacedObject>()) hits_.push_back(placed);
    }
  }
  // The front piece sorts first: the higher sorting layer wins, and within one layer the higher
  // LastLayer. With (layer 3, order 10) and (layer 2, order 50) the first is in front. The stable
  // sort keeps equal ones in the order they were hit.
  const auto in_front = [](const Ref<PlacedObject>& a, const Ref<PlacedObject>& b) {
    const int layer_a = SortingLayerValue(a->LayerName()),
              layer_b = SortingLayerValue(b->LayerName());
    return layer_a != layer_b ? layer_a > layer_b : a->LastLayer() > b->LastLayer();
  };
  std::stable_sort(hits_.begin(), hits_.end(), in_front);
  // Cut only after sorting, so what is dropped lies furthest back.
  if (hits_.size() > kHitCapacity) hits_.resize(kHitCapacity);
  // Only the front piece hears of the press; those behind it do not react.
  if (!hits_.empty()) hits_.front()->OnMouseHit();
}

// Modes

void GridBuildingSystem::EnterEditorState(bool for_continue) {
  state_ = BuildingStateType::InEditor;
  OnInEditorState(nullptr, for_continue);
  EnterEditorMode();
}

// Shared by new and lifted pieces: a null pick_up asks the ghost for a new visual, otherwise it
// takes over the given piece.
void GridBuildingSystem::OnInEditorState(Ref<PlacedObject> pick_up, bool for_continue) {
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->FoldUI();
  if (const Ref<BuildingGhost> ghost = BuildingGhost::Instance()) {
    ghost->RefreshVisual(pick_up, for_continue);
  }
  BuildingLayoutController::OpenControllerUI();
  EnterEditorMode();
}

void GridBuildingSystem::EnterReEditorState(Ref<PlacedObject> pick_up) {
  if (!pick_up) return;
  state_ = BuildingStateType::InReEditor;
  // Everything is copied from the piece before it leaves the grid, so that ResetCurItem can put it
  // back. The configuration and grid type also tell OnUnPlacedObject below which map and layer to
  // clear.
  cur_cfg_ = pick_up->CurItemCfg();
  dir_ = pick_up_dir_ = pick_up->CurDir();
  pick_up_position_ = pick_up->Position();
  pose_index_ = pick_up->PoseIndex();
  pose_offset_ = pick_up->PoseOffset();
  SetPlacedGridType(pick_up->PlacedGridType());
  mouse_over_id_ = cur_cfg_.Id();
  OnInEditorState(pick_up, false);
  // Its record leaves the scheme too; placing the piece again writes a new one.
  OnUnPlacedObject(pick_up, false);
  pressed_ = nullptr;
  EnterEditorMode();
}

// Drops the configuration, direction and pose, so callers read what they still need beforehand.
// target_, grid_type_ and pressed_ keep their values.
void GridBuildingSystem::EnterIdleState() {
  state_ = BuildingStateType::Idle;
  dir_ = ePlacedObjectDir::UpRight;
  pose_index_ = -1;
  cur_cfg_ = {};
  pose_offset_ = {0, 0};
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->UnFoldUI();
  if (!BuildingLayoutController::InstanceIsNull()) BuildingLayoutController::Instance()->CloseUI();
  ExitEditorMode();
}

void GridBuildingSystem::EnterEditorMode() {
  // Several paths call this in a row for one change of state; the flag makes the menus and the
  // grid switch only once.
  if (in_layout_mode_) return;
  in_layout_mode_ = true;
  if (hud_) {
    hud_->ShowOrHideTopMenuGo(false);
    hud_->ShowOrHideDownMenuGo(false);
    hud_->ShowOrHideLeftMenuGo(false);
    hud_->ShowOrHideLayoutModeUI(true);
  }
  scene_grid_->SetActive(true);
  if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->ExitEditorMode();
}

void GridBuildingSystem::ExitEditorMode() {
  if (!in_layout_mode_) return;
  in_layout_mode_ = false;
  // The open backpack keeps the top menu away and the grid in sight.
  const bool backpack_open =
      !BackpackUI::InstanceIsNull() && BackpackUI::Instance()->GetObject().Active();
  if (hud_) {
    if (!backpack_open) hud_->ShowOrHideTopMenuGo(true);
    hud_->ShowOrHideLeftMenuGo(true);
    hud_->ShowOrHideDownMenuGo(true);
    hud_->ShowOrHideLayoutModeUI(false);
  }
  if (!backpack_open) scene_grid_->SetActive(false);
}

// The layout controls

Ref<PlacedObject> GridBuildingSystem::PlacedCurItem() {
  // A successful placement may already have cleared cur_cfg_, so the check below asks the returned
  // piece for its configuration.
  const Ref<PlacedObject> placed = PlaceOneItem(false, true, false);
  // The first figure put down starts the tutorial of its pose editor, once. The house's camera
  // frames the whole room, so it need not follow the figure.
  if (placed && LC_Helper::CheckFurnitureIsFriendClassType(placed->CurItemCfg()) &&
      GameDataManager::PlaceRenterGuideInfo() == 0) {
    // Recorded even when the shell has no start_guide, so the check above fails from the next
    // figure on.
    GameDataManager::PlaceRenterGuideInfo.Set(1);
    if (const EditorShell& shell = EditorShell::Get(); shell.start_guide) {
      shell.start_guide(kPlaceRenterGuide);
    }
    if (!BackpackUI::InstanceIsNull()) BackpackUI::Instance()->OnCloseButtonClick();
  }
  return placed;
}

void GridBuildingSystem::ResetCurItem() {
  // Only a lifted piece has a place to return to; in other states the call does nothing.
  if (state_ != BuildingStateType::InReEditor) return;
  target_ = pick_up_position_;
  dir_ = pick_up_dir_;
  PlacedCurItem();
}

void GridBuildingSystem::Back2Backpack() {
  // Passes true, as the failed placements do, while a successful PlaceOneItem passes false because
  // the visual has become the standing piece.
  if (const Ref<BuildingGhost> ghost = BuildingGhost::Instance()) ghost->CancelVisualObj(true);
  EnterIdleState();
}

void GridBuildingSystem::ChangeDir() {
  // The direction changes first, so it is already the new one when the ghost is told to turn.
  dir_ = PlaceObjectHelper::GetNextDir(dir_);
  if (const Ref<BuildingGhost> ghost = BuildingGhost::Instance()) ghost->ChangeGhostDir();
}

bool GridBuildingSystem::CanChangeDir() const {
  return cur_cfg_ && cur_cfg_.PlacedGrid() == EPlacedGridType::Floor;
}

void GridBuildingSystem::DeletePlacedObject() {
  if (!pressed_) return;
  // Takes the piece out of pressed_ at once, so no later step of the press can reach it.
  const Ref<PlacedObject> placed = std::exchange(pressed_, nullptr);
  // Removal clears nodes by the current configuration and map, so both are set to this piece's
  // first.
  cur_cfg_ = placed->CurItemCfg();
  dir_ = pick_up_dir_ = placed->CurDir();
  SetPlacedGridType(placed->PlacedGridType());
  RemoveAndDestroy(placed, false);
}

void GridBuildingSystem::ShowOrHideAllPlaceObject(bool show) {
  for (const Ref<PlacedObject>& placed : placed_) {
    // Pieces of the Low layer stay visible, so the room keeps its floor and wall coverings while
    // the rest is hidden.
    if (placed && placed->CurItemCfg().PlacedLayer() != EPlacedLayerType::Low) {
      placed->ShowOrHideFurniture(show);
    }
  }
}

void GridBuildingSystem::ShowOrHideSceneGrid(bool show) { scene_grid_->SetActive(show); }

bool GridBuildingSystem::SceneGridShown() const { return scene_grid_->ActiveSelf(); }

// Grids

void GridBuildingSystem::SetPlacedGridType(EPlacedGridType grid_type) {
  grid_type_ = grid_type;
  switch (grid_type) {
    case EPlacedGridType::RightWall:
      current_map_ = right_wall_map_;
      break;
    case EPlacedGridType::LeftWall:
      current_map_ = left_wall_map_;
      break;
    case EPlacedGridType::Floor:
      // The floor has two maps: pieces of the Low layer use floor_base_map_, all others and an
      // empty cur_cfg_ use normal_map_. This is why a change of cur_cfg_ needs a new call even if
      // the grid type stays the same.
      current_map_ = cur_cfg_ && cur_cfg_.PlacedLayer() == EPlacedLayerType::Low ? floor_base_map_
                                                                                 : normal_map_;
      break;
  }
}

Vec2 GridBuildingSystem::GetMouseWorldSnappedPosition(Vec2 world) const {
  const BuildingGrid& grid = CurrentMapGrid();
  // World to cell and back again gives the centre of the cell that holds the point.
  return grid.GetCellCenterWorld(grid.GetGridNodeIndex(world));
}

Vec2 GridBuildingSystem::GetCreateWorldSnappedPosition() const {
  const Vec2 finger = LC_Helper::GetMouseWorldPosition();
  const Vec2i cell = CurrentMapGrid().GetGridNodeIndex(finger);
  const Vec2i centre =
      PlaceObjectHelper::GetItemCenterGridPosition(cell, dir_, cur_cfg_, grid_type_);
  const Vec2 anchor = CurrentMapGrid().GetCellCenterWorld(centre);
  // Mirrors the footprint's centre through the finger, so that the piece's middle rather than its
  // origin comes to lie under it. With the finger at x 3 and the centre at x 4, the origin moves
  // to x 2, which brings the centre to 3 before snapping.
  return GetMouseWorldSnappedPosition(finger + (finger - anchor));
}

Vec2i GridBuildingSystem::GetAbsoluteWorldIndex(EPlacedGridType grid_type, Vec2 world) const {
  if (grid_type == EPlacedGridType::Floor) {
    return floor_base_map_->MapGrid().GetGridNodeIndex(world);
  }
  // A fixed part on a wall sorts from the wall's lowest row, as the wall's pieces do.
  GridBuildingSystem& self = const_cast<GridBuildingSystem&>(*this);
  // GetLowestOriginForWall works on the current map, so the wall's map is put in its place for the
  // lookup and the former one restored before returning.
  const Ref<BuildingGridMap> was = current_map_;
  self.current_map_ = &WallGridMap(grid_type);
  const Vec2i lowest = self.GetLowestOriginForWall(CurrentMapGrid().GetGridNodeIndex(world));
  // The same step from wall index to floor index as in PlaceOneItem, so fixed parts and placed
  // pieces sort in one numbering.
  const Vec2i floor = lowest + CurrentMapGrid().LeftBottomCellPos() -
                      floor_base_map_->MapGrid().LeftBottomCellPos();
  self.current_map_ = was;
  return floor;
}

// Floating controls

std::optional<Rect> GridBuildingSystem::GhostBounds() const {
  const Ref<BuildingGhost> ghost = BuildingGhost::Instance();
  // Empty when nothing is carried; the positions below then fall back to (1, 1).
  if (!ghost || !ghost->CurGhostPlacedObj()) return std::nullopt;
  return ghost->CurGhostPlacedObj()->VisualBounds();
}

Vec2 GridBuildingSystem::GetLayoutControllerShowPos() const {
  const auto bounds = GhostBounds();
  // The corner at the smallest x and largest y of the carried piece.
  return bounds ? Vec2(bounds->min.x, bounds->max.y) : Vec2(1, 1);
}

Vec2 GridBuildingSystem::GetBuildingHelperShowPos() const {
  const auto bounds = GhostBounds();
  return bounds ? Vec2(bounds->max.x + 1, bounds->Center().y) : Vec2(1, 1);
}

Vec2 GridBuildingSystem::GetArrowTipsObjectPosition() const {
  const auto bounds = pressed_ ? pressed_->VisualBounds() : std::nullopt;
  // Centred over the pressed piece, 0.35 units beyond its upper edge: bounds from (2, 1) to (4, 3)
  // give (3, 3.35).
  return bounds ? Vec2(bounds->Center().x, bounds->max.y + 0.35f) : Vec2(1, 1);
}

// The landlord's rooms

int LandlordGridBuildingSystem::BuildingSystemId() const {
  const Ref<BuildingSystemManager> manager = BuildingSystemManager::Instance();
  return manager ? manager->LandlordId() : 0;
}

Ref<BuildingSchemeData> LandlordGridBuildingSystem::GetCurrentBuildingSchemeData() const {
  const Ref<BuildingSystemManager> manager = BuildingSystemManager::Instance();
  // Null without a manager. Placing then goes on without records, limits or a backpack check, but
  // OnUpdate does not start loading until there is a scheme.
  return manager ? manager->SaveLocalDataMgr().GetCurrentBuildingSchemeData() : nullptr;
}

}  // namespace doorstep
