#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace doorstep {

// Tells its listeners of every press, wherever it lands. It lasts from its first use to the end of
// the run; a listener goes with its owner.
class MouseEventManager final : public Component {
 public:
  // The pointer's one button.
  static constexpr int kPrimaryButton = 0;

  static Ref<MouseEventManager> Instance();

  void AddMouseButtonEvent(int mouse, Owner owner, Action action);
  // Removes all of this owner's listeners.
  void RemoveMouseBUttonEvent(Owner owner) { mouse_button_events_.RemoveAll(owner); }
  void Clear() { mouse_button_events_.Clear(); }

 private:
  void OnUpdate() override;

  Signal<int> mouse_button_events_;
};

}  // namespace doorstep
