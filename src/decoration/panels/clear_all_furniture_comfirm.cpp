/*
 * Confirming starts a routine on the editor that raises the wait screen, empties the current
 * scheme over several frames, clears the editor's placed objects and then takes down the wait
 * screen and the dialog.
 */
#include "decoration/panels/clear_all_furniture_comfirm.h"

#include "core/sound/sound_manager.h"
#include "decoration/editor/grid_building_system.h"
#include "decoration/schemes/building_scheme_data.h"
#include "ui/dialogs/wait_ui.h"

namespace doorstep {

REGISTER_COMPONENT(ClearAllFurnitureComfirm);

void ClearAllFurnitureComfirm::OnCreate() {
  GetObject().Search("Confirm")->Get<Button>()->OnClick(
      this, &ClearAllFurnitureComfirm::OnComfirmBtnClick);
  GetObject().Search("Cancel")->Get<Button>()->OnClick(this,
                                                       &ClearAllFurnitureComfirm::OnCloseBtnClick);
}

void ClearAllFurnitureComfirm::OnComfirmBtnClick() {
  if (const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance()) {
    editor->StartRoutine(ClearAllFurniture());
  }
}

void ClearAllFurnitureComfirm::OnCloseBtnClick() {
  Close();
  SoundManager::PlaySound("UI/UI_click_normal");
}

Routine ClearAllFurniture() {
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  const Ref<BuildingSchemeData> target = editor ? editor->GetCurrentBuildingSchemeData() : nullptr;
  // Without an editor or a scheme it ends before the wait screen is raised, and the dialog stays
  // open.
  if (!target) co_return;
  WaitUI::Instance()->InitUI(false);
  // Gives the wait screen a frame to appear before the removal begins.
  co_await NextFrame();
  co_await target->OnRemoveAllPlacedObject(false);
  while (!target->HasRemoveAll()) co_await NextFrame();
  // Frames have passed since the first lookup, so the editor and both panels are looked up again
  // and skipped if gone.
  if (const Ref<GridBuildingSystem> still = GridBuildingSystem::Instance()) {
    still->ClearAllPlacedObj(false);
  }
  if (!WaitUI::InstanceIsNull()) WaitUI::Instance()->CloseWaitUI();
  if (!ClearAllFurnitureComfirm::InstanceIsNull()) {
    ClearAllFurnitureComfirm::Instance()->OnCloseBtnClick();
  }
}

}  // namespace doorstep
