#pragma once

#include "platform/canvas/button.h"
#include "platform/scene/parts.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

// The buttons beside the piece being placed: put it down, turn it, put it back in the backpack. It
// stands on the world's canvas at the piece's upper left corner, and follows it.
class BuildingLayoutController final : public ABaseSingletonFloatCanvas<BuildingLayoutController> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/BuildingLayoutController"};

  static void OpenControllerUI();
  void RefreshSizeDelta();
  void CloseUI() { Close(); }

  void OnPlaceItemBtnClick();
  void OnChangeItemDirBtnClick();
  void OnBack2BackpackBtnClick();

 private:
  void OnCreate() override;
  void OnLateUpdate() override { RefreshSizeDelta(); }

  Child<Object> move_part_trans_{this, "MovePart"};
  Child<Button> chang_dir_btn_{this, "MovePart/ChangeDir"};
};

}  // namespace doorstep
