#pragma once

#include "platform/scene/routine.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Asks before every piece of the layout in use goes back into the backpack. Opening it is showing
// it; the clearing runs on the editor, which outlives the dialog, and closes the dialog at its end.
class ClearAllFurnitureComfirm final : public ABaseSingletonFloatCanvas<ClearAllFurnitureComfirm> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/ClearAllFurnitureComfirm"};

  void InitUI() {}
  void OnComfirmBtnClick();
  void OnCloseBtnClick();
  void OnPhysicsExitClick() override { OnCloseBtnClick(); }
  void OnCloseButtonClick() override { OnCloseBtnClick(); }

 private:
  void OnCreate() override;
};

// Empties the layout the editor shows, its pieces back to where they came from, then the scene.
Routine ClearAllFurniture();

}  // namespace doorstep
