/*
 * Recognises a tap on the object named "brushTrans" and has the editor cover the room. The press
 * is remembered in one frame and judged at the release in a later one, with a question in between
 * unless the player has switched it off.
 */
#include "decoration/editor/brush_btn_script.h"

#include "core/lc_helper.h"
#include "decoration/editor/grid_building_system.h"
#include "platform/render/collider.h"
#include "platform/scene/input.h"
#include "save/values/tutorial.h"
#include "ui/base/tr.h"
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(BrushBtnScript);

void BrushBtnScript::OnLateUpdate() {
  if (Input::PointerDown()) {
    for (const Ref<Collider>& hit :
         Collider::At(LC_Helper::GetMouseWorldPosition(), GridBuildingSystem::kHitCapacity)) {
      if (hit->ObjectName() != "brushTrans") continue;
      press_position_ = Input::PointerPosition();
      pressed_ = true;
    }
  } else if (Input::PointerUp() && pressed_) {
    pressed_ = false;
    const Vec2 moved = Input::PointerPosition() - press_position_;
    // Squared lengths save a root. A move of (6, 8) gives 100, which equals the limit and so is no
    // tap.
    if (glm::dot(moved, moved) >= kTapPixels * kTapPixels || Input::PointerCancelled()) return;
    if (GameDataManager::RemindBrushBlcok() != 0) return Brush();
    SecondConfirmUI::Instance()->InitUI(
        ConfirmMessageType::RemindAgain, Tr("Login_Title"), Tr("Tip_DiyHouse_QuickCover"),
        Tr("Common_Comfirm"), Tr("Common_Cancel"),
        [](bool confirmed) {
          // Brush looks the editor up again, since it may be gone when the answer comes.
          if (confirmed) Brush();
        },
        [](bool ticked) { GameDataManager::RemindBrushBlcok.Set(ticked ? -1 : 0); });
  }
}

void BrushBtnScript::Brush() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->BrushCurBlockObject();
  }
}

}  // namespace doorstep
