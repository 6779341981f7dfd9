#pragma once

#include <utility>

#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/sprite.h"

namespace doorstep {

// The base of buttons, toggles, sliders and fields. Its whole rectangle takes presses, also while
// it is not interactable and ignores them. Attributes: interactable, and disabledSprite, which its
// Image shows meanwhile.
class Control : public CanvasElement, public PressHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Interactable, and not inside a group that is not.
  bool Responds() const;
  // Inside a group that is not interactable, as while its panel comes and goes.
  bool InIgnoringGroup() const;

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowInteractable();

  bool interactable_ = true;
  Sprite disabled_sprite_;
  Sprite normal_sprite_;
};

class Button : public Control, public ClickHandler {
 public:
  // Takes a method of the owner or any callable.
  template <class OwnerType, class Listener>
  ListenerId OnClick(OwnerType owner, Listener listener) {
    return clicked_.Add(owner, std::move(listener));
  }
  Signal<>& Clicked() { return clicked_; }
  // A click while it is not interactable itself, so that a greyed button can say why.
  template <class OwnerType, class Listener>
  ListenerId OnRefusedClick(OwnerType owner, Listener listener) {
    return refused_.Add(owner, std::move(listener));
  }

  void OnPointerClick(const PointerEvent&) override;

 private:
  Signal<> clicked_;
  Signal<> refused_;
};

}  // namespace doorstep
