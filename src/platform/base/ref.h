#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace doorstep {

namespace detail {

// The current generation of every slot. Slot 0 is never given out, so a zeroed handle is dead.
extern const uint32_t* generations;

struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool Alive() const { return generations[slot] == generation; }
  uint64_t Id() const { return uint64_t{generation} << 32 | slot; }
  bool operator==(const Handle&) const = default;
};

[[noreturn]] void ThrowDeadRef();

}  // namespace detail

// The base of anything that a Ref can point to or that can own routines, tweens and listeners:
// objects, components, and any plain class that needs it. Main thread only.
class Tracked {
 public:
  Tracked();
  // A copy is another thing, with a life of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Expire(); }

  // Never given to anything else during the run.
  uint64_t InstanceId() const { return handle_.Id(); }

 protected:
  // Kills every Ref to this, ahead of its destructor.
  void Expire();

 private:
  template <class>
  friend class Ref;
  friend class Owner;

  detail::Handle handle_;
};

// A handle that tests false once its target is destroyed, and throws when followed then. T may be
// incomplete, or an interface that the target implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U* target)
      : target_(target) {
    if (target) handle_ = static_cast<const Tracked*>(target)->handle_;
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()) {
    if (target_) handle_ = other.handle_;
  }

  // The target, or null. Do not keep the pointer beyond the call.
  T* Get() const { return handle_.Alive() ? target_ : nullptr; }
  T* operator->() const {
    if (!handle_.Alive()) [[unlikely]]
      detail::ThrowDeadRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return handle_.Alive(); }

  // The same target as another of its types, or none.
  template <class U>
  Ref<U> As() const {
    Ref<U> other;
    other.target_ = dynamic_cast<U*>(Get());
    if (other.target_) other.handle_ = handle_;
    return other;
  }

  // All dead handles are equal, and equal to nullptr.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;
  friend class Owner;

  T* target_ = nullptr;
  detail::Handle handle_;
};

// Whose work this is. Routines, tweens, delayed calls, listeners and replies vanish with their
// owner. Pass `this`, or a Ref; the default owner is nobody, and counts as gone.
class Owner {
 public:
  Owner() = default;
  Owner(const Tracked* owner) : handle_(owner ? owner->handle_ : detail::Handle()) {}
  template <class T>
  Owner(const Ref<T>& owner) : handle_(owner.handle_) {}

  // An owner that lasts until the game ends.
  static Owner Run();

  explicit operator bool() const { return handle_.Alive(); }
  uint64_t Id() const { return handle_.Id(); }
  bool operator==(const Owner&) const = default;

 private:
  detail::Handle handle_;
};

using Action = std::function<void()>;

// A callback that does nothing once its owner is gone: Bind(this, [this] { ... }).
template <class F>
requires(!std::is_member_function_pointer_v<F>) auto Bind(Owner owner, F callback) {
  return [ owner, callback = std::move(callback) ]<class... Args>(
      Args && ... args) mutable requires std::invocable<F&, Args...> {
    if (owner) callback(std::forward<Args>(args)...);
  };
}

// The same for a method: Bind(this, &ShopUI::OnReply).
template <class T, class Base, class Result, class... Args>
auto Bind(T* owner, Result (Base::*method)(Args...)) {
  return [target = Ref<T>(owner), method](Args... args) {
    if (target) (target.Get()->*method)(std::forward<Args>(args)...);
  };
}

// Calls a copy of an optional callback, since the callee often replaces the original.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace doorstep
