#include "ui/framework/ui_roots.h"

#include "platform/canvas/event_system.h"

namespace doorstep {

REGISTER_COMPONENT(UILvRoot, Canvas);
REGISTER_COMPONENT(ToppestUIRoot, Canvas);

EventSystem& UIEventSystem::ESystem() { return EventSystem::Get(); }

bool UIEventSystem::EnableInput() { return ESystem().Enabled(); }

void UIEventSystem::SetEnableInput(bool enable) {
  if (!enable) Instance();  // It goes with the scene, and switches input on as it does.
  ESystem().SetEnabled(enable);
}

}  // namespace doorstep
