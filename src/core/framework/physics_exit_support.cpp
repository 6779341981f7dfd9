/*
 * Checks the escape key on every update, ignoring it while a rewarded video is on screen, and
 * passes a press to the top float canvas or, with none open, to LC_Helper::ExitGame. A top canvas
 * that is already doomed uses up the press, so nothing else reacts to it.
 */
#include "core/framework/physics_exit_support.h"

#include "core/lc_helper.h"
#include "platform/android/rewarded_video.h"
#include "platform/scene/input.h"
#include "ui/framework/float_canvas.h"
#include "ui/framework/float_canvas_event.h"

namespace doorstep {

REGISTER_COMPONENT(PhysicsExitSupport);

bool PhysicsExitSupport::CheckExitClick() {
  return Input::KeyDown(Key::kEscape) && !RewardedVideo::IsOnScreen();
}

void PhysicsExitSupport::OnExitClick() {
  const Ref<AFloatCanvas> top = FloatCanvasEvent::TopCanvas();
  if (!top) return ShowExitGameDialog();
  // A panel that was closed in this very frame has been answered already.
  if (!top->GetObject().Doomed()) top->OnPhysicsExitClick();
}

void PhysicsExitSupport::ShowExitGameDialog() { LC_Helper::ExitGame(); }

void PhysicsExitSupport::OnUpdate() {
  if (CheckExitClick()) OnExitClick();
}

}  // namespace doorstep
