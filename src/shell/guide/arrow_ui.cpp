/*
 * Lights three arrows in turn, 0.1 seconds apart, over a world point, until the panel is closed.
 */
#include "shell/guide/arrow_ui.h"

#include "core/sound/sound_manager.h"
#include "ui/framework/ui_roots.h"

namespace doorstep {

REGISTER_COMPONENT(ArrowUI);

void ArrowUI::ShowArrowUI(Vec2 tip) {
  UILvRoot::Place(GetObject(), tip);
  arrow1_->SetActive(false);
  arrow2_->SetActive(false);
  arrow3_->SetActive(false);
  // Without this, a routine from an earlier call would light the arrows just hidden too soon.
  StopAllRoutines();
  StartRoutine(ShowArrows());
}

Routine ArrowUI::ShowArrows() {
  arrow1_->SetActive(true);
  co_await Seconds(kArrowSeconds);
  arrow2_->SetActive(true);
  co_await Seconds(kArrowSeconds);
  arrow3_->SetActive(true);
}

void ArrowUI::DestroyArrowUI() {
  Close();
  SoundManager::PlaySound("UI/UI_furniture_liftup");
}

}  // namespace doorstep
