#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/base/ref.h"
#include "platform/base/type_name.h"

namespace doorstep {

template <class T>
class FSM;

// One state of a machine whose owner is a T. It is made once, and reused on every change.
template <class T>
class FSMState : public Tracked {
 public:
  virtual void OnInit(FSM<T>& fsm) {
    fsm_ = &fsm;
    owner_ = &fsm.GetOwner();
    name_ = fsm.Name() + "." + TypeName(typeid(*this));
  }
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*delta_time*/) {}
  virtual void OnExit() {}

  const std::string& Name() const { return name_; }

 protected:
  template <class TState>
  void ChangeState() {
    fsm_->template ChangeState<TState>();
  }

  // The owner holds the machine and the machine its states, so both outlive this.
  FSM<T>* fsm_ = nullptr;
  T* owner_ = nullptr;

 private:
  std::string name_;
};

class FSMBase {
 public:
  virtual ~FSMBase() = default;
  virtual void Update(float delta_time) = 0;
};

// A state machine whose states are known by their classes. A class that was never added is ignored.
template <class T>
class FSM : public FSMBase {
 public:
  FSM(std::string name, T& owner) : name_(std::move(name)), owner_(owner) {}
  FSM(const FSM&) = delete;

  template <class TState>
  void AddState() {
    if (GetState<TState>()) return;
    std::unique_ptr<FSMState<T>> state = std::make_unique<TState>();
    state->OnInit(*this);
    state_dic_[typeid(TState)] = std::move(state);
  }

  // Changing to the current state leaves it and enters it again.
  template <class TState>
  void ChangeState() {
    FSMState<T>* next = GetState<TState>();
    if (!next) return;
    if (current_state_) {
      current_state_->OnExit();
      last_state_ = current_state_;
    }
    current_state_ = next;
    next->OnEnter();
  }

  template <class TState>
  TState* GetState() const {
    const auto at = state_dic_.find(typeid(TState));
    return at == state_dic_.end() ? nullptr : static_cast<TState*>(at->second.get());
  }

  template <class TState>
  bool IsLastState() const {
    return last_state_ && last_state_ == GetState<TState>();
  }

  void Update(float delta_time) override {
    if (current_state_) current_state_->OnUpdate(delta_time);
  }

  T& GetOwner() const { return owner_; }
  FSMState<T>* CurrentState() const { return current_state_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  T& owner_;
  std::map<std::type_index, std::unique_ptr<FSMState<T>>> state_dic_;
  FSMState<T>* current_state_ = nullptr;
  FSMState<T>* last_state_ = nullptr;
};

}  // namespace doorstep
