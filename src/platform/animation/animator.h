#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/stepped.h"
#include "platform/scene/component.h"

namespace doorstep {

class Animator;

// What a character does in one state. Each character has its own, kept from one visit to the next.
class StateBehaviour : public Tracked {
 public:
  virtual void OnStateEnter(Animator&) {}
  // Every frame after that of the entry.
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}
};

// A state machine in which the trigger of a state's name leads to that state from any state, itself
// included. A trigger stays set until the animator's next update, which takes the oldest one: the
// state that is left exits, and then the new one enters. While disabled it waits, triggers and all.
//
//   animator_->AddState<RenterIdleState>("Idle");
//   animator_->SetTrigger("Idle");
class Animator : public Component, private Stepped {
 public:
  Animator() : Stepped(AnimationPhase::kAnimators) {}

  // The plain StateBehaviour makes a state in which nothing happens.
  template <class T = StateBehaviour, class... Args>
  T& AddState(std::string name, Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *behaviour;
    states_.push_back({std::move(name), std::move(behaviour)});
    return added;
  }
  // The state to enter at the first update, if no trigger is set by then.
  void SetDefaultState(std::string_view name) { default_ = Require(name); }

  // An unknown name is a fault.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void ResetTriggers() { triggers_.clear(); }

  // Empty, and null, before the first state is entered.
  std::string_view StateName() const;
  StateBehaviour* CurrentBehaviour() const;

 protected:
  void OnEnable() override { StartStepping(); }
  void OnDisable() override { StopStepping(); }

 private:
  static constexpr int kNoState = -1;

  struct State {
    std::string name;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  void Step() override;
  std::string Describe() const override;
  void Enter(int state);
  int Require(std::string_view name) const;

  std::vector<State> states_;
  std::vector<int> triggers_;
  int current_ = kNoState;
  int default_ = kNoState;
};

}  // namespace doorstep
