/*
 * Turns toggles on and off and lets a group keep them exclusive. Setters and clicks go through
 * Set, which consults the group before Apply changes the state, the linked objects and the
 * listeners. The group switches toggles off through Apply directly, so its own ban on switching
 * off does not stop it.
 */
#include "platform/canvas/toggle.h"

namespace doorstep {

REGISTER_COMPONENT(Toggle, RectTransform);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Load(const Attributes& attributes) {
  Control::Load(attributes);
  on_ = attributes.Get("on", false);
  OnParentChanged();
}

void Toggle::OnEnable() {
  Control::OnEnable();
  Apply(on_, false);
}

void Toggle::OnParentChanged() {
  // The flag stays set even after SetGroup(nullptr), so a later change of parent does not bring
  // back the group above.
  if (!group_given_) Join(GetObject().GetInParent<ToggleGroup>());
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  group_given_ = true;
  Join(group);
  if (on_ && group_) group_->SwitchOthersOff(this, true);
}

void Toggle::Join(Ref<ToggleGroup> group) {
  if (group == group_) return;
  if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
  group_ = group;
  if (!group_) return;
  std::erase(group_->toggles_, nullptr);
  group_->toggles_.push_back(this);
}

void Toggle::Set(bool on, bool tell) {
  if (on == on_) return;
  if (group_ && group_->Enabled()) {
    if (!on && !group_->AllowsSwitchOff() && ActiveAndEnabled()) return;
    // The old toggle's listeners already find this one on.
    on_ = on;
    if (on) group_->SwitchOthersOff(this, tell);
    // A listener told just above may have switched a third toggle on, and so this one off;
    // applying `on` now would leave two on.
    if (on_ != on) return;
  }
  Apply(on, tell);
}

void Toggle::Apply(bool on, bool tell) {
  on_ = on;
  for (const Ref<Object>& look : when_on_) look->SetActive(on);
  for (const Ref<Object>& look : when_off_) look->SetActive(!on);
  if (tell) changed_.Emit(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Responds()) SetOn(!on_);
}

Ref<Toggle> ToggleGroup::Chosen() const {
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SwitchAllOff() { SwitchOthersOff(nullptr, true); }

void ToggleGroup::SwitchOthersOff(const Toggle* keep, bool tell) {
  // Walks a copy, since listeners may make toggles join or leave.
  for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
    if (toggle && toggle.Get() != keep && toggle->IsOn()) toggle->Apply(false, tell);
  }
}

}  // namespace doorstep
