/*
 * Runs the floating buttons beside the piece being placed and hands each press to
 * GridBuildingSystem, which does the placing, turning and returning. OpenControllerUI sets the
 * panel up, and RefreshSizeDelta then follows the piece on each late update.
 */
#include "decoration/panels/building_layout_controller.h"

#include "core/sound/sound_manager.h"
#include "decoration/editor/grid_building_system.h"
#include "events/activities/tracker/activity_mission_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/view.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(BuildingLayoutController);

void BuildingLayoutController::OpenControllerUI() {
  const Ref<BuildingLayoutController> panel = Instance();
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (!panel || !editor) return;
  UILvRoot::Place(panel->GetObject(), {0, 0});
  panel->GetObject().SetLocalScale(1);
  panel->RefreshSizeDelta();
  // Read once at opening, for the piece held at that moment.
  panel->chang_dir_btn_->SetInteractable(editor->CanChangeDir());
}

void BuildingLayoutController::OnCreate() {
  GetObject()
      .Search("MovePart/Place")
      ->Get<Button>()
      ->OnClick(this, &BuildingLayoutController::OnPlaceItemBtnClick);
  chang_dir_btn_->OnClick(this, &BuildingLayoutController::OnChangeItemDirBtnClick);
  GetObject()
      .Search("MovePart/Back")
      ->Get<Button>()
      ->OnClick(this, &BuildingLayoutController::OnBack2BackpackBtnClick);
}

void BuildingLayoutController::RefreshSizeDelta() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    // The unshifted position is set before measuring, so the last frame's shift does not count in
    // this one.
    const Vec2 at = editor->GetLayoutControllerShowPos();
    move_part_trans_->SetPosition(at);
    // By a wall the buttons would leave the screen: they slide back in, whole.
    const Rect shown = move_part_trans_->Get<RectTransform>()->WorldRect(),
               view = View::Current().WorldRect();
    // Each axis is pushed by its overhang alone: with a view from 0 to 10, buttons from -1 to 2
    // move by 1, and buttons from 9 to 12 move by -2. Buttons wholly inside give 0. The rule needs
    // buttons smaller than the view.
    const Vec2 shift =
        glm::max(view.min - shown.min, Vec2(0)) + glm::min(view.max - shown.max, Vec2(0));
    if (shift != Vec2(0)) move_part_trans_->SetPosition(at + shift);
  }
}

void BuildingLayoutController::OnPlaceItemBtnClick() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->PlacedCurItem();
  }
  ActivityMissionManager::Report(ActivityMissionType::PlaceFurniture,
                                 [](std::vector<int>& v) { v.push_back(1); });
}

void BuildingLayoutController::OnChangeItemDirBtnClick() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) editor->ChangeDir();
  // Turning can move the corner the buttons hang from, so they follow at once.
  RefreshSizeDelta();
  SoundManager::PlaySound("UI/UI_furniture_switch");
}

void BuildingLayoutController::OnBack2BackpackBtnClick() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->Back2Backpack();
  }
  SoundManager::PlaySound("UI/UI_furniture_cancel");
}

}  // namespace doorstep
