/*
 * Keeps released copies in a queue, joined at the back and served from the front.
 */
#include "ui/base/pool.h"

#include <algorithm>

namespace doorstep::detail {

Ref<Object> IdleList::Take(const Template& model) {
  while (!idle_.empty()) {
    const Ref<Object> oldest = idle_.front();
    idle_.pop_front();
    // A copy may have been destroyed while it waited; it is dropped and the next one tried.
    if (oldest && !oldest->Doomed()) return oldest;
  }
  return model.InstantiateInactive();
}

void IdleList::Put(Object& object, Ref<Object> parent, int limit) {
  // A second release of an idle copy is ignored, or two callers could be given the same object.
  if (std::ranges::find(idle_, &object, &Ref<Object>::Get) != idle_.end()) return;
  if (!parent || std::ssize(idle_) >= limit) return object.Destroy();
  // Listed first, since its disable hook may release it again.
  idle_.emplace_back(&object);
  object.SetActive(false);
  object.SetParent(parent, false);
}

void IdleList::Clear() {
  for (const Ref<Object>& object : std::exchange(idle_, {})) {
    if (object) object->Destroy();
  }
}

}  // namespace doorstep::detail
