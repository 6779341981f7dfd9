/*
 * Turns a newly begun event into a pending news panel, held as a flag beside the event.
 * RefreshSceneDeliveryEvent raises the flag, and StepEventNews clears it when the panel opens or
 * the event proves to be over.
 */
#include "city/delivery/events/delivery_event_news.h"

#include "city/delivery/events/delivery_event_choice.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "core/framework/hud_answers.h"
#include "platform/base/per_run.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

DeliveryEventState& SceneDeliveryEvent() { return PerRun<DeliveryEventState>(); }

void RefreshSceneDeliveryEvent(int event_type) {
  DeliveryEventState& state = SceneDeliveryEvent();
  const bool began = RefreshDeliveryEvent(state.current, event_type, EventPlace::Current());
  if (began) state.show_event_ui = true;
  // An event that ended takes its news off the screen.
  if (!state.current.IsEventValid() && !DeliveryEventUI::InstanceIsNull()) {
    DeliveryEventUI::Instance()->DestroyUI();
  }
}

void StepEventNews(DeliveryEventState& state) {
  if (!state.show_event_ui) return;
  if (!state.current.IsEventValid()) {
    state.show_event_ui = false;
    return;
  }
  // The flag stays up on this return, so the next step tries again.
  if (FloatCanvasEvent::IsShowingCanvas() || !HudUp() || TutorialShowing()) return;
  DeliveryEventUI::Instance()->InitUI();
  state.show_event_ui = false;
}

}  // namespace doorstep
