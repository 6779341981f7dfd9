/*
 * Carries one piece at a time by moving itself, with the piece sitting at its origin.
 * RefreshVisual takes the piece on, OnLateUpdate turns presses, holds and releases into target
 * cells, and CancelVisualObj lets it go. The snapped target lives in the controller, and this
 * object either jumps there or glides after it. Moving to a new target also recolours the markers,
 * which settles the room id that TargetBlockId reports.
 */
#include "decoration/editor/building_ghost.h"

#include "core/lc_helper.h"
#include "decoration/editor/editor_shell.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/editor/placed_object.h"
#include "platform/base/clock.h"
#include "platform/render/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingGhost);

namespace {

constexpr Color kFree{143 / 255.f, 230 / 255.f, 102 / 255.f, 0.7f};
constexpr Color kTaken{212 / 255.f, 109 / 255.f, 84 / 255.f, 0.7f};

}  // namespace

void BuildingGhost::OnCreate() {
  build_help_ = Template::Load(*build_help_path_).Instantiate();
  build_help_->SetPosition({0, 0});
  build_help_->SetActive(false);
}

GridBuildingSystem& BuildingGhost::Controller() const { return *GridBuildingSystem::Instance(); }

Vec2 BuildingGhost::FingerWorld() const { return LC_Helper::GetMouseWorldPosition(); }

void BuildingGhost::BlockCamera(bool blocked) const {
  // The camera hook is optional; without one, blocking does nothing.
  if (const auto& block = EditorShell::Get().block_camera) block(blocked);
}

void BuildingGhost::RefreshVisual(Ref<PlacedObject> pick_up, bool for_continue) {
  GridBuildingSystem& controller = Controller();
  if (!controller.CurPlacedItemCfg()) return;
  // Set as if a drag were under way, so that the press which produced the piece goes on to move it
  // without a second press.
  down_ = true;
  dragging_ = true;
  if (!pick_up) {
    finger_offset_ = Vec2(0);
    carried_ = PlacedObject::Create(ObjectRef(), Position(), controller.CurDir(),
                                    controller.CurPlacedItemCfg(), controller.PoseIndex(),
                                    controller.PoseOffset());
    if (!carried_) return;
    // A continued piece takes over the current wall grid and keeps the controller's target; a
    // fresh one gets a new target cell.
    if (for_continue) {
      carried_->SetPlacedGridType(controller.PlacedGridType());
      carried_->RefreshFacing();
    } else {
      controller.SetPlacedObjTargetPosition(controller.GetCreateWorldSnappedPosition());
    }
  } else {
    pick_up->OnPickUp();
    carried_ = pick_up;
    carried_->GetObject().SetParent(ObjectRef());
    // The piece's own position becomes the target here, before its local position is reset below.
    controller.SetPlacedObjTargetPosition(carried_->Position());
    BlockCamera(true);
  }
  build_help_->SetParent(carried_->ObjectRef());
  RefreshBuildHelpPosition();
  build_help_->SetActive(true);
  if (const Ref<Object> brush = build_help_->Find("brushTrans")) {
    brush->SetActive(controller.CurPlacedItemCfg().PlacedLayer() == EPlacedLayerType::Low);
    if (const Ref<Object> icon = brush->Find("Icon")) icon->SetActive(false);
  }
  // With the piece at the origin, moving this object moves it too.
  carried_->GetObject().SetLocalPosition({0, 0});
  SetPosition(controller.PlacedObjTargetPosition());
  carried_->SetRenderLayer(kGhostOrder, EPlacedLayerType::Ghost, nullptr);
  // Keeps the distance at which the finger holds the piece. With the piece at (5, 3) and the
  // finger at (4, 2) it is (1, 1), so a finger at (6, 2) later asks for the cell at (7, 3).
  finger_offset_ = Position() - FingerWorld();
  gliding_ = false;
  RefreshGridColor();
}

void BuildingGhost::CancelVisualObj(bool destroy) {
  // The help is reused for the next piece, so it is taken off this one before that may be
  // destroyed.
  build_help_->SetParent(nullptr);
  build_help_->SetActive(false);
  if (destroy && carried_) carried_->DestroyObject();
  carried_ = nullptr;
}

void BuildingGhost::ChangeGhostDir() {
  if (!carried_) return;
  carried_->SetDir(Controller().CurDir());
  carried_->RefreshFacing();
  RefreshGridColor();
  RefreshBuildHelpPosition();
}

void BuildingGhost::OnChangedWallGrid() {
  if (!carried_) return;
  carried_->SetPlacedGridType(Controller().PlacedGridType());
  carried_->RefreshFacing();
  SetPosition(Controller().PlacedObjTargetPosition());
  // The piece has just jumped, so the old offset would pull it back at the next drag.
  CalMouseOffsetPosition();
  RefreshGridColor();
  RefreshBuildHelpPosition();
}

void BuildingGhost::RefreshGhostPosition(bool glide) {
  GridBuildingSystem& controller = Controller();
  controller.SetPlacedObjTargetPosition(
      controller.GetMouseWorldSnappedPosition(FingerWorld() + finger_offset_));
  if (glide) {
    gliding_ = true;
  } else {
    SetPosition(controller.PlacedObjTargetPosition());
  }
  RefreshGridColor();
}

void BuildingGhost::CheckTopDraggingItemState() {
  if (Controller().bInTopDraggingItem()) {
    finger_offset_ = Position() - FingerWorld();
    dragging_ = true;
  } else {
    dragging_ = false;
    // With no offset, a tap away from the piece sends it to the cell under the finger itself.
    finger_offset_ = Vec2(0);
  }
}

void BuildingGhost::CalMouseOffsetPosition() { finger_offset_ = Position() - FingerWorld(); }

// Colours the markers one by one and finds the room they share. Rooms 2, 2, 3 give 2, then 2, then
// -1; a marker off the grid gives -1 as well. Once the rooms differ, consistent stops a later
// marker from starting over with its own id, while the colouring goes on.
void BuildingGhost::RefreshGridColor() {
  if (!carried_) return;
  GridBuildingSystem& controller = Controller();
  int block = -1;
  bool consistent = true;
  for (const Ref<Object>& marker : carried_->ColorGridList()) {
    const Ref<SpriteRenderer> sprite = marker->GetInChildren<SpriteRenderer>(true);
    if (!sprite) continue;
    const BuildingGridNode* node =
        controller.CurrentMapGrid().GetNodeByWorldPos(marker->Position());
    if (consistent) {
      if (!node) {
        block = -1;
        consistent = false;
      } else if (block < 0 || block == node->BlockId()) {
        block = node->BlockId();
      } else {
        block = -1;
        consistent = false;
      }
    }
    sprite->SetColor(controller.CanBuildInGrid(node) ? kFree : kTaken);
  }
  target_block_id_ = block;
}

void BuildingGhost::RefreshBuildHelpPosition() {
  build_help_->SetLocalPosition({0, 0});
  const Vec2 beside = Controller().GetBuildingHelperShowPos();
  const auto piece = carried_ ? carried_->VisualBounds() : std::nullopt;
  build_help_->SetPosition(piece ? HandlePosition(beside, *piece, View::Current().WorldRect())
                                 : beside);
}

// With a view from (0, 0) to (10, 10), the margin leaves 0.6 to 9.4. For a piece from (7, 4) to
// (9, 6) and beside at (9.8, 5), the handle goes under the centre by the same gap of 0.8, to (8,
// 3.2).
Vec2 BuildingGhost::HandlePosition(Vec2 beside, const Rect& piece, const Rect& view) {
  const Vec2 low = view.min + kHandleMargin, high = view.max - kHandleMargin;
  // A view narrower than two margins would give clamp a lower bound above the upper one.
  if (low.x > high.x || low.y > high.y) return beside;
  Vec2 at = beside;
  if (at.x > high.x) at = {piece.Center().x, piece.min.y - (beside.x - piece.max.x)};
  return glm::clamp(at, low, high);
}

// A press on the brush handle is the handle's: it never moves the piece.
bool BuildingGhost::OnBrushHandle() const {
  for (const Ref<Collider>& hit : Collider::At(FingerWorld(), GridBuildingSystem::kHitCapacity)) {
    if (hit->ObjectName() == "brushTrans") return true;
  }
  return false;
}

void BuildingGhost::OnLateUpdate() {
  const Ref<GridBuildingSystem> controller = GridBuildingSystem::Instance();
  if (!controller || !controller->CurPlacedItemCfg() || !carried_) return;
  if (gliding_) {
    const Vec2 target = controller->PlacedObjTargetPosition();
    const Vec2 left = target - Position();
    // The squared distance of 0.01 means 0.1 units, close enough to settle on the cell.
    if (glm::dot(left, left) < 0.01f) {
      SetPosition(target);
      gliding_ = false;
    } else {
      // Covers a share of what is left: at 60 frames a second 15 / 60, a quarter. The cap of 1
      // keeps a frame longer than 1/15 s from overshooting.
      SetPosition(Position() + left * std::min(1.f, Clock::Delta() * kGlideRate));
    }
  }
  if (Input::PointerDown()) {
    down_ = !LC_Helper::IsOverUIGameObject() && !OnBrushHandle();
    press_point_ = Input::PointerPosition();
    first_hold_ = true;
    dragging_ = false;
  } else if (Input::PointerUp()) {
    controller->SetTmpMouseOverItemId(-1);
    BlockCamera(false);
    const Vec2 moved = Input::PointerPosition() - press_point_;
    // A press that became a drag, moved 20 pixels or more or was cancelled leaves the piece at its
    // last target.
    if (down_ && !dragging_ && glm::dot(moved, moved) < kTapPixels * kTapPixels &&
        !Input::PointerCancelled()) {
      RefreshGhostPosition(false);
    }
    down_ = false;
  } else if (down_ && Input::PointerHeld()) {
    if (first_hold_) {
      // A piece handed over during this press is already dragging, so it follows without the check
      // of what lies under the finger.
      if (dragging_) return RefreshGhostPosition(true);
      first_hold_ = false;
      // Decided once per press: a hold that starts off the piece does not become a drag when the
      // finger later slides onto it.
      CheckTopDraggingItemState();
      if (!dragging_) return;
      BlockCamera(true);
    }
    if (dragging_) RefreshGhostPosition(true);
  }
  // The handle is kept inside the view, so it is placed anew even while the piece rests.
  if (build_help_->ActiveSelf()) RefreshBuildHelpPosition();
}

}  // namespace doorstep
