#pragma once

#include <vector>

#include "platform/canvas/button.h"

namespace doorstep {

class ToggleGroup;

// A control that a click turns on and off. It shows the objects that `whenOn` names while on and
// those of `whenOff` while off. It belongs to the nearest ToggleGroup above it, unless given one.
class Toggle : public Control, public ClickHandler {
 public:
  bool IsOn() const { return on_; }
  // Tells the listeners at once, and only of a change.
  void SetOn(bool on) { Set(on, true); }
  void SetOnQuietly(bool on) { Set(on, false); }

  Ref<ToggleGroup> Group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);

  template <class OwnerType, class Listener>
  ListenerId OnChange(OwnerType owner, Listener listener) {
    return changed_.Add(owner, std::move(listener));
  }
  Signal<bool>& Changed() { return changed_; }

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void Load(const Attributes& attributes) override;
  void OnEnable() override;
  void OnParentChanged() override;

 private:
  friend class ToggleGroup;

  void Set(bool on, bool tell);
  void Apply(bool on, bool tell);
  void Join(Ref<ToggleGroup> group);

  Links<Object> when_on_{this, "whenOn"};
  Links<Object> when_off_{this, "whenOff"};
  Ref<ToggleGroup> group_;
  bool group_given_ = false;
  bool on_ = false;
  Signal<bool> changed_;
};

// Keeps one of its toggles on at most; the old one hears that it is off before the new one hears
// that it is on. Unless allowSwitchOff is set, the one that is on stays so until another is.
class ToggleGroup final : public Component {
 public:
  bool AllowsSwitchOff() const { return allows_switch_off_; }
  void SetAllowsSwitchOff(bool allows) { allows_switch_off_ = allows; }
  Ref<Toggle> Chosen() const;
  void SwitchAllOff();

 private:
  friend class Toggle;

  void SwitchOthersOff(const Toggle* keep, bool tell);

  Value<bool> allows_switch_off_{this, "allowSwitchOff"};
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace doorstep
