/*
 * Gives each Tracked a slot and that slot's current generation. Expire raises the generation,
 * which makes all handles to the old target test dead at once, and then offers the slot for reuse.
 */
#include "platform/base/ref.h"

#include <stdexcept>
#include <vector>

#include "platform/base/per_run.h"

namespace doorstep {
namespace {

constexpr uint32_t kOnlySlotZero[] = {1};

struct Slots {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> free;
};

// Never destroyed: handles may be tested until the process ends.
Slots& AllSlots() {
  static auto* slots = new Slots();
  return *slots;
}

struct WholeRun : Tracked {};

}  // namespace

// Lets an empty handle be tested before any Tracked exists: generation 0 never matches the 1 here.
const uint32_t* detail::generations = kOnlySlotZero;

void detail::ThrowDeadRef() { throw std::logic_error("followed a Ref whose target is gone"); }

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    handle_.slot = slots.generations.size();
    slots.generations.push_back(1);
    // Growing the vector may move its array, so the pointer that Alive reads must follow.
    detail::generations = slots.generations.data();
  } else {
    handle_.slot = slots.free.back();
    slots.free.pop_back();
  }
  handle_.generation = slots.generations[handle_.slot];
}

void Tracked::Expire() {
  // The destructor calls this again after an early Expire; freeing the slot twice would give it to
  // two objects.
  if (!handle_.Alive()) return;
  Slots& slots = AllSlots();
  ++slots.generations[handle_.slot];
  slots.free.push_back(handle_.slot);
}

Owner Owner::Run() { return &PerRun<WholeRun>(); }

}  // namespace doorstep
