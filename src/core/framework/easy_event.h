/*
 * Keeps typed callback lists, and a singleton that stores such lists of differing types under
 * integer keys. Register creates a key's list from the method's parameter types, and sending or
 * unregistering casts it back to the type it expects. A key without a list is ignored by both.
 */
#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The virtual destructor also makes the type polymorphic, which the cast in Holder needs.
class IEasyEvent {
 public:
  virtual ~IEasyEvent() = default;
};

// A list of callbacks that can be kept beside others of other kinds.
template <class... Args>
class EasyEvent : public IEasyEvent {
 public:
  template <class T, class F>
  void Register(T* owner, F callback) {
    on_event_.Add(owner, std::move(callback));
  }
  template <class T, class Method>
  void UnRegister(T* owner, Method method) {
    on_event_.Remove(owner, method);
  }
  void Trigger(Args... args) const { on_event_.Emit(args...); }

 private:
  Signal<Args...> on_event_;
};

// Events keyed by any enumerator's number. A key's first listener settles what its callbacks take:
// nothing, the arguments, or the key and the arguments. Using it as another kind throws.
class EnumEventManager : public Singleton<EnumEventManager> {
 public:
  using Arguments = std::vector<std::any>;

  template <class Key, class T, class... Args>
  void Register(Key key, T* owner, void (T::*method)(Args...)) {
    std::shared_ptr<IEasyEvent>& holder = events_[static_cast<int>(key)];
    if (!holder) holder = std::make_shared<EasyEvent<Args...>>();
    // Goes through Holder so that a method with other parameters than the first one throws instead
    // of joining.
    Holder<Args...>(key)->Register(owner, method);
  }

  template <class Key>
  void Send(Key key) {
    if (const auto holder = Holder<>(key)) holder->Trigger();
  }
  template <class Key>
  void Send(Key key, const Arguments& args) {
    // Types must match exactly: a listener that takes Arguments by value registers, but this call
    // then throws. The local pointer keeps the list alive if a callback erases the key.
    if (const auto holder = Holder<const Arguments&>(key)) holder->Trigger(args);
  }
  template <class Key>
  void SendEventWithKey(Key key, const Arguments& args) {
    if (const auto holder = Holder<int, const Arguments&>(key)) {
      holder->Trigger(static_cast<int>(key), args);
    }
  }

  template <class Key, class T, class... Args>
  void UnRegister(Key key, T* owner, void (T::*method)(Args...)) {
    // The emptied list stays under its key, and so does its kind, until the key itself is erased.
    if (const auto holder = Holder<Args...>(key)) holder->UnRegister(owner, method);
  }
  template <class Key>
  void UnRegister(Key key) {
    events_.erase(static_cast<int>(key));
  }
  void UnResigterAll() { events_.clear(); }

 private:
  template <class... Args, class Key>
  std::shared_ptr<EasyEvent<Args...>> Holder(Key key) const {
    // Only the number counts, so enumerators of different enums with equal values share one list.
    const auto at = events_.find(static_cast<int>(key));
    if (at == events_.end()) return nullptr;
    auto holder = std::dynamic_pointer_cast<EasyEvent<Args...>>(at->second);
    if (!holder) throw std::logic_error("this event's listeners take other arguments");
    return holder;
  }

  std::map<int, std::shared_ptr<IEasyEvent>> events_;
};

}  // namespace doorstep
