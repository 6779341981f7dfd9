/*
 * Lets a control swap its Image's sprite as it is switched on and off, and sorts a button's clicks
 * into accepted, refused and ignored. While enabled, a control is registered in the roles of its
 * RectTransform.
 */
#include "platform/canvas/button.h"

#include "platform/canvas/image.h"

namespace doorstep {

REGISTER_COMPONENT(Button, RectTransform);

void Control::Load(const Attributes& attributes) {
  attributes.Read("interactable", interactable_);
  if (const auto path = attributes.Find("disabledSprite")) disabled_sprite_ = Sprite::Load(*path);
}

void Control::OnEnable() {
  GetRectTransform().roles.control = this;
  ShowInteractable();
}

void Control::OnDisable() { GetRectTransform().roles.control = nullptr; }

void Control::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ShowInteractable();
}

void Control::ShowInteractable() {
  const Ref<Image> image = disabled_sprite_ ? Get<Image>() : nullptr;
  if (!image) return;
  // The sprite on show tells which state is displayed, so a repeated call cannot save the disabled
  // sprite as the normal one.
  const bool looks_disabled = image->GetSprite() == disabled_sprite_;
  if (!interactable_ && !looks_disabled) {
    normal_sprite_ = image->GetSprite();
    image->SetSprite(disabled_sprite_);
  } else if (interactable_ && looks_disabled && normal_sprite_) {
    image->SetSprite(std::exchange(normal_sprite_, {}));
  }
}

bool Control::InIgnoringGroup() const {
  // The walk starts at the control's own object, and one enabled group that is not interactable is
  // enough, however far up.
  for (Ref<Object> each = ObjectRef(); each; each = each->Parent()) {
    const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return true;
  }
  return false;
}

bool Control::Responds() const { return interactable_ && !InIgnoringGroup(); }

void Button::OnPointerClick(const PointerEvent&) {
  // Responds would not do here: it is also false for a greyed button, whose click must still reach
  // `refused_`.
  if (InIgnoringGroup()) return;
  (Interactable() ? clicked_ : refused_).Emit();
}

}  // namespace doorstep
