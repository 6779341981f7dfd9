/*
 * Keeps, per run and per dispatcher address, a list of listeners for each event type, sorted by
 * ascending priority. Adding puts a listener in its place and hands out a sid; dispatching walks a
 * copy of the list. Removal by method, sid or type only blanks the owner, and the next Add to that
 * list sweeps the blanked ones out.
 */
#include "core/framework/event_dispatchers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>

namespace doorstep {
namespace {

struct EventListener {
  int64_t sid;
  int priority;
  Owner owner;  // Nobody, once it is removed.
  detail::MethodKey method;
  std::function<void(const IEvent&)> callback;
};

using Listeners = std::vector<std::shared_ptr<EventListener>>;

struct EventDispatcherController {
  std::map<std::type_index, Listeners> event_listeners;
  int64_t sid = 0;
};

using Controllers = std::map<const IEventDispatcher*, EventDispatcherController>;

EventDispatcherController& ControllerOf(const IEventDispatcher& dispatcher) {
  return PerRun<Controllers>()[&dispatcher];
}

// Searches from the end, so of several matches the one called last goes. Blanking the owner
// instead of erasing leaves the list intact for whoever is iterating it, and a dispatch under way
// sees the change because its snapshot shares the listener objects.
template <class Test>
bool RemoveLast(const Listeners& listeners, Test test) {
  for (const auto& listener : listeners | std::views::reverse) {
    if (!listener->owner || !test(*listener)) continue;
    listener->owner = {};
    return true;
  }
  return false;
}

}  // namespace

int64_t EventDispatchers::Add(const IEventDispatcher& dispatcher, std::type_index type,
                              int priority, Owner owner, detail::MethodKey method,
                              std::function<void(const IEvent&)> callback) {
  EventDispatcherController& controller = ControllerOf(dispatcher);
  Listeners& listeners = controller.event_listeners[type];
  std::erase_if(listeners, [](const auto& each) { return !each->owner; });
  // upper_bound lands after equal priorities, which keeps the order of arrival: with 10, 50, 50,
  // 80 a new 50 goes in at index 3.
  const auto place = std::ranges::upper_bound(listeners, priority, {}, &EventListener::priority);
  listeners.emplace(
      place, new EventListener{++controller.sid, priority, owner, method, std::move(callback)});
  return controller.sid;
}

void EventDispatchers::Dispatch(const IEventDispatcher& dispatcher, std::type_index type,
                                const IEvent& data) {
  const Listeners snapshot = ControllerOf(dispatcher).event_listeners[type];
  for (const auto& listener : snapshot) {
    // Checked right before the call, since an earlier callback may have removed this listener. One
    // added meanwhile is not in the snapshot and waits for the next dispatch.
    if (listener->owner) listener->callback(data);
  }
}

bool EventDispatchers::RemoveMethod(const IEventDispatcher& dispatcher, std::type_index type,
                                    Owner owner, detail::MethodKey method) {
  return RemoveLast(ControllerOf(dispatcher).event_listeners[type], [&](const EventListener& each) {
    return each.owner == owner && each.method == method;
  });
}

bool EventDispatchers::RemoveEventListener(const IEventDispatcher& dispatcher, int64_t sid) {
  // A sid does not tell its type, so the lists are searched in turn; the counter is shared by all
  // types of the dispatcher.
  for (const auto& [type, listeners] : ControllerOf(dispatcher).event_listeners) {
    if (RemoveLast(listeners, [&](const EventListener& each) { return each.sid == sid; })) {
      return true;
    }
  }
  return false;
}

void EventDispatchers::RemoveEventListeners(const IEventDispatcher& dispatcher,
                                            std::span<const int64_t> sids) {
  for (int64_t sid : sids) RemoveEventListener(dispatcher, sid);
}

void EventDispatchers::RemoveType(const IEventDispatcher& dispatcher, std::type_index type) {
  for (const auto& listener : ControllerOf(dispatcher).event_listeners[type]) listener->owner = {};
}

void EventDispatchers::RemoveAllEventListeners(const IEventDispatcher& dispatcher) {
  PerRun<Controllers>().erase(&dispatcher);
}

}  // namespace doorstep
