#pragma once

#include "core/sound/sound_manager.h"
#include "events/activities/local/activity_events.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "ui/framework/float_canvas.h"

namespace doorstep {

class ActivityManager;

// The base of every activity's own panel: it remembers the activity's row and the district's
// manager, and closing it brings the entrance back with the HUD's dot brought up to date.
template <class T>
class ActivityBaseUI : public ABaseSingletonFloatCanvas<T> {
 public:
  virtual void OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
    ActivityId = activityId;
    manager_ = manager;
    SoundManager::PlaySound("UI/UI_click_normal");
  }

  virtual void CloseActivityUI() {
    this->Close();
    SoundManager::PlaySound("UI/UI_click_normal");
    ActivityEntranceUI::Instance()->InitUI(false);
    ActivityEvents::RefreshRedPoint();
  }

  void OnCloseButtonClick() override { CloseActivityUI(); }
  void OnPhysicsExitClick() override { CloseActivityUI(); }

 protected:
  int ActivityId = 0;
  Ref<ActivityManager> manager_;
};

}  // namespace doorstep
