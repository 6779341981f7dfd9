/*
 * Keeps listeners in a shared State, where removal clears a listener's owner and Sweep later frees
 * it. Emission counts itself in `emitting`, which holds sweeping back until the outermost one has
 * finished, so listeners may add, remove or emit again as they run. A listener whose owner died by
 * itself looks just like a removed one.
 */
#include "platform/base/signal.h"

#include <algorithm>
#include <ranges>

namespace doorstep::detail {

struct SignalBase::State {
  struct Listener {
    ListenerId id;
    Owner owner;  // Nobody, once it is removed.
    MethodKey method;
    Erased callback;
  };

  // While listeners are being called they are only marked, so that none is freed as it runs.
  void Sweep() {
    if (emitting == 0) std::erase_if(listeners, [](const auto& each) { return !each->owner; });
  }

  template <class Test>
  void RemoveIf(Test test) {
    for (const auto& listener : listeners) {
      if (test(*listener)) listener->owner = {};
    }
    Sweep();
  }

  // Held by pointer, so that a running listener stays in place when an addition makes the vector
  // grow.
  std::vector<std::unique_ptr<Listener>> listeners;
  ListenerId last_id = 0;
  int emitting = 0;
};

// Clearing matters even though State is shared: an emission still under way then skips the
// remaining listeners.
SignalBase::~SignalBase() { Clear(); }

ListenerId SignalBase::AddErased(Owner owner, MethodKey method, Erased callback) {
  if (!state_) state_ = std::make_shared<State>();
  // Dead listeners are dropped before the vector would have to grow, so a signal that is never
  // emitted does not collect them without end.
  if (state_->listeners.size() == state_->listeners.capacity()) state_->Sweep();
  const ListenerId id = ++state_->last_id;
  state_->listeners.emplace_back(new State::Listener{id, owner, method, std::move(callback)});
  return id;
}

void SignalBase::EmitErased(void* arguments) const {
  if (!state_) return;
  // This share keeps State alive if a listener destroys the signal.
  const std::shared_ptr<State> state = state_;
  ++state->emitting;
  // The count is fixed here, so listeners added meanwhile are not reached; indexes stay valid
  // because nothing is erased while emitting.
  for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
    State::Listener& listener = *state->listeners[i];
    if (listener.owner) Guarded("listener", [&] { listener.callback(arguments); });
  }
  --state->emitting;
  state->Sweep();
}

void SignalBase::Remove(ListenerId id) {
  if (state_) state_->RemoveIf([&](const State::Listener& each) { return each.id == id; });
}

void SignalBase::RemoveMethod(Owner owner, MethodKey method) {
  if (!state_) return;
  for (const auto& listener : state_->listeners | std::views::reverse) {
    // Must return at once, since Remove may erase from the vector being walked.
    if (listener->owner == owner && listener->method == method) return Remove(listener->id);
  }
}

void SignalBase::RemoveAll(Owner owner) {
  if (state_) state_->RemoveIf([&](const State::Listener& each) { return each.owner == owner; });
}

void SignalBase::Clear() {
  if (state_) state_->RemoveIf([](const State::Listener&) { return true; });
}

bool SignalBase::Empty() const {
  return !state_ || std::ranges::none_of(state_->listeners, [](const auto& each) {
    return static_cast<bool>(each->owner);
  });
}

}  // namespace doorstep::detail
