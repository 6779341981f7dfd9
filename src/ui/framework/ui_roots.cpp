/*
 * Puts objects on one of two shared canvases, and switches canvas input on or off for the scene.
 * Each canvas is looked up at every placing and made from its prefab if there is none.
 */
#include "ui/framework/ui_roots.h"

#include "platform/canvas/event_system.h"
#include "platform/scene/template.h"

namespace doorstep {

REGISTER_COMPONENT(UILvRoot, Canvas);
REGISTER_COMPONENT(ToppestUIRoot, Canvas);

namespace {

template <class Root>
void Adopt(Object& object) {
  const Ref<Root> root = Root::Instance();
  object.SetParent(root ? root->ObjectRef() : Instantiate("Prefabs/UI/" + TypeName<Root>()), false);
  object.SetLocalScale(1);
}

}  // namespace

void UILvRoot::Place(Object& object, Vec2 world) {
  Adopt<UILvRoot>(object);
  // After Adopt, since the position must hold under the new parent.
  object.SetPosition(world);
}

void ToppestUIRoot::Place(Object& object, Vec2 local) {
  Adopt<ToppestUIRoot>(object);
  object.SetLocalPosition(local);
}

EventSystem& UIEventSystem::ESystem() { return EventSystem::Get(); }

bool UIEventSystem::EnableInput() { return ESystem().Enabled(); }

void UIEventSystem::SetEnableInput(bool enable) {
  // Switching on skips this, so OnDestroy makes no new instance while the scene goes.
  if (!enable) Instance();  // It goes with the scene, and switches input on as it does.
  ESystem().SetEnabled(enable);
}

}  // namespace doorstep
