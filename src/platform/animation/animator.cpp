#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/base/fault.h"

namespace doorstep {

void Animator::SetTrigger(std::string_view name) {
  const int state = Require(name);
  if (state != kNoState && std::ranges::count(triggers_, state) == 0) triggers_.push_back(state);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, Require(name)); }

std::string_view Animator::StateName() const {
  return current_ == kNoState ? std::string_view() : states_[current_].name;
}

StateBehaviour* Animator::CurrentBehaviour() const {
  return current_ == kNoState ? nullptr : states_[current_].behaviour.get();
}

std::string Animator::Describe() const {
  return fmt::format("\"{}\" in its state '{}'", ObjectName(), StateName());
}

void Animator::Step() {
  if (!triggers_.empty()) {
    const int next = triggers_.front();
    triggers_.erase(triggers_.begin());
    Enter(next);
  } else if (current_ != kNoState) {
    CurrentBehaviour()->OnStateUpdate(*this);
  } else if (default_ != kNoState) {
    Enter(default_);
  }
}

void Animator::Enter(int state) {
  if (StateBehaviour* left = CurrentBehaviour()) {
    Guarded("leaving a state", [&] { left->OnStateExit(*this); });
  }
  current_ = state;
  CurrentBehaviour()->OnStateEnter(*this);
}

int Animator::Require(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  if (found != states_.end()) return static_cast<int>(found - states_.begin());
  Fault("The animator of {} has no state '{}'", GetObject().Path(), name);
  return kNoState;
}

REGISTER_COMPONENT(Animator);

}  // namespace doorstep
