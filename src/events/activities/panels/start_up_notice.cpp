#include "events/activities/panels/start_up_notice.h"

#include "core/session/district_answers.h"
#include "core/sound/sound_manager.h"

namespace doorstep {

void StartUpNotice::Close() {
  SoundManager::PlaySound("UI/UI_click_normal");
  OpenNextPopUp();
  AFloatCanvas::Close();
}

void StartUpNotice::LeaveForTheActivity() {
  SoundManager::PlaySound("UI/UI_click_normal");
  AFloatCanvas::Close();
}

}  // namespace doorstep
