#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/base/fault.h"
#include "platform/base/ref.h"

namespace doorstep {

using ListenerId = uint64_t;

namespace detail {

// Tells one method from another, whatever their classes. All zeros stands for a lambda.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(Method method) {
  static_assert(sizeof(Method) == sizeof(MethodKey));
  MethodKey key;
  std::memcpy(key.data(), &method, sizeof(method));
  return key;
}

// All of a Signal that does not depend on its arguments, compiled once.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;
  ~SignalBase();

  void Remove(ListenerId id);
  // Removes the latest listener that is this method of this owner.
  template <class T, class Method>
  void Remove(T* owner, Method method) {
    RemoveMethod(owner, KeyOf(method));
  }
  void RemoveAll(Owner owner);
  void Clear();
  bool Empty() const;

 protected:
  using Erased = std::function<void(void* arguments)>;

  ListenerId AddErased(Owner owner, MethodKey method, Erased callback);
  void EmitErased(void* arguments) const;

 private:
  struct State;

  void RemoveMethod(Owner owner, MethodKey method);

  std::shared_ptr<State> state_;
};

}  // namespace detail

// A list of listeners, each of which goes with its owner. They are called in the order they were
// added, on a snapshot: one added meanwhile waits for the next time, and one removed is skipped.
// A listener may ignore the arguments, and may destroy the signal. Its exception is a fault.
template <class... Args>
class Signal : public detail::SignalBase {
 public:
  template <class F>
  requires(!std::is_member_function_pointer_v<F>) ListenerId Add(Owner owner, F callback) {
    return AddErased(owner, {}, [callback = std::move(callback)](void* packed) mutable {
      if constexpr (std::is_invocable_v<F&, Args&...>) {
        std::apply(callback, *static_cast<Packed*>(packed));
      } else {
        callback();
      }
    });
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Add(T* owner, Method method) {
    return AddErased(owner, detail::KeyOf(method), [owner, method](void* packed) {
      if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
        std::apply([&](auto&... args) { (owner->*method)(args...); },
                   *static_cast<Packed*>(packed));
      } else {
        (owner->*method)();
      }
    });
  }

  void Emit(Args... args) const {
    Packed packed(args...);
    EmitErased(&packed);
  }

 private:
  using Packed = std::tuple<Args&...>;
};

}  // namespace doorstep
