/*
 * Creates the one manager on first use and, on each update that finds the pointer down, emits the
 * primary button to the listeners.
 */
#include "ui/screen/mouse_event_manager.h"

#include "platform/base/per_run.h"
#include "platform/scene/input.h"

namespace doorstep {

Ref<MouseEventManager> MouseEventManager::Instance() {
  auto& instance = PerRun<Ref<MouseEventManager>>();
  if (!instance) {
    instance = Object::Create("MouseEvent")->Add<MouseEventManager>();
    instance->GetObject().KeepAcrossScenes();
  }
  return instance;
}

// The signal reaches every listener, so the wrapper compares buttons; one added for a number other
// than kPrimaryButton is not called.
void MouseEventManager::AddMouseButtonEvent(int mouse, Owner owner, Action action) {
  mouse_button_events_.Add(owner, [mouse, action = std::move(action)](int pressed) {
    if (pressed == mouse) Call(action);
  });
}

void MouseEventManager::OnUpdate() {
  if (Input::PointerDown()) mouse_button_events_.Emit(kPrimaryButton);
}

}  // namespace doorstep
