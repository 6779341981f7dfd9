#pragma once

#include <functional>
#include <span>
#include <typeindex>

#include "platform/base/signal.h"
#include "ui/base/singleton.h"

namespace doorstep {

// The base of every payload.
struct IEvent {};

// A channel that events are sent on. It holds nothing; its identity is all that counts.
class IEventDispatcher {};

// Game-wide notices.
class GameMessageCenter : public IEventDispatcher, public Singleton<GameMessageCenter> {};

// Notices among the staff, service points and visitors of the queues.
class NewQueueMessageCenter : public IEventDispatcher, public Singleton<NewQueueMessageCenter> {};

// The water or electricity balance changed.
struct ElectAndWaterChanged : IEvent {};

// A typed event bus, for features that should not know one another. Listeners are called in
// ascending priority, then in the order they came, on a snapshot; each goes with its owner. The
// type named at the call selects them, and an exception from one reaches the sender.
class EventDispatchers {
 public:
  static constexpr int kUsualPriority = 50;

  // The callback is a lambda or a method of the owner, and takes a const TEvent&.
  template <class TEvent, class T, class F>
  static int64_t AddEventListener(const IEventDispatcher& dispatcher, T* owner, F callback,
                                  int priority = kUsualPriority) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return Add(dispatcher, typeid(TEvent), priority, owner, detail::KeyOf(callback),
                 [=](const IEvent& data) { (owner->*callback)(static_cast<const TEvent&>(data)); });
    } else {
      return Add(dispatcher, typeid(TEvent), priority, owner, {},
                 [=](const IEvent& data) { callback(static_cast<const TEvent&>(data)); });
    }
  }

  template <class TEvent>
  static void DispatchEvent(const IEventDispatcher& dispatcher, const TEvent& data = {}) {
    Dispatch(dispatcher, typeid(TEvent), data);
  }

  // Removes one registration of this method: the one that would be called last.
  template <class TEvent, class Method>
  static bool RemoveEventListener(const IEventDispatcher& dispatcher, Owner owner, Method method) {
    return RemoveMethod(dispatcher, typeid(TEvent), owner, detail::KeyOf(method));
  }
  static bool RemoveEventListener(const IEventDispatcher& dispatcher, int64_t sid);
  static void RemoveEventListeners(const IEventDispatcher& dispatcher,
                                   std::span<const int64_t> sids);
  template <class TEvent>
  static void RemoveEventListeners(const IEventDispatcher& dispatcher) {
    RemoveType(dispatcher, typeid(TEvent));
  }
  // Its ids then start again from 1.
  static void RemoveAllEventListeners(const IEventDispatcher& dispatcher);

 private:
  static int64_t Add(const IEventDispatcher& dispatcher, std::type_index type, int priority,
                     Owner owner, detail::MethodKey method,
                     std::function<void(const IEvent&)> callback);
  static void Dispatch(const IEventDispatcher& dispatcher, std::type_index type,
                       const IEvent& data);
  static bool RemoveMethod(const IEventDispatcher& dispatcher, std::type_index type, Owner owner,
                           detail::MethodKey method);
  static void RemoveType(const IEventDispatcher& dispatcher, std::type_index type);
};

}  // namespace doorstep
