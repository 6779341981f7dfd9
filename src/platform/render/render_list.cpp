#include "platform/render/render_list.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

bool checking_found = false;

// How many renderers ahead of the one looked at the walk over them fetches.
constexpr size_t kFetchedAhead = 8;

// Asks for the first `lines` cache lines of what `at` points to, without waiting for them.
void FetchAhead(const void* at, int lines) {
  const char* bytes = static_cast<const char*>(at);
  for (int line = 0; line < lines; ++line) __builtin_prefetch(bytes + line * 64);
}

// Whether `a` is drawn before `b`.
bool ByOrder(const RenderList::Entry* a, const RenderList::Entry* b) {
  return std::lexicographical_compare(a->keys.data(), a->keys.data() + a->depth, b->keys.data(),
                                      b->keys.data() + b->depth);
}

// Whether two sort alike, so that their order is the sort's own choice.
bool HasTies(std::span<const RenderList::Entry* const> sorted) {
  for (size_t i = 1; i < sorted.size(); ++i) {
    if (!ByOrder(sorted[i - 1], sorted[i])) return true;
  }
  return false;
}

// Asks for what TransformVersion reads of the object: its place in the world and what follows it.
void FetchTransformAhead(const Object& object) {
  // The place's distance from the object's start, the same in every object.
  static const ptrdiff_t kWorldAt =
      reinterpret_cast<const char*>(&object.ToWorld()) - reinterpret_cast<const char*>(&object);
  // The version and whether the place is out of date lie just after the place, in a line or two.
  const char* after = reinterpret_cast<const char*>(&object) + kWorldAt + sizeof(Affine);
  __builtin_prefetch(after);
  __builtin_prefetch(after + 2 * sizeof(uint64_t));
}

}  // namespace

RenderList& RenderList::Get() { return PerRun<RenderList>(); }

void RenderList::Add(Renderer& renderer) {
  ++members_;
  if (listed_at_.emplace(&renderer, renderers_.size()).second) renderers_.push_back(&renderer);
  fresh_.insert(&renderer);
  if (renderer.JoinsSortingGroups()) return;
  ++canvas_members_;
  groups_[&renderer.GetObject()] = {&renderer, true};
}

void RenderList::Remove(Renderer& renderer) {
  ++members_;
  if (Unlist(renderer) && !renderer.JoinsSortingGroups()) ++canvas_members_;
  fresh_.erase(&renderer);
  RemoveGroup(renderer);
}

bool RenderList::Unlist(const Renderer& renderer) {
  const auto listed = listed_at_.find(&renderer);
  if (listed == listed_at_.end()) return false;
  // The last takes its place.
  const size_t at = listed->second;
  listed_at_.erase(listed);
  Renderer* last = renderers_.back();
  renderers_.pop_back();
  if (at < renderers_.size()) {
    renderers_[at] = last;
    listed_at_[last] = at;
  }
  return true;
}

void RenderList::AddGroup(Sortable& group) {
  ++members_;
  groups_[&group.GetObject()] = {&group, false};
}

void RenderList::RemoveGroup(Sortable& group) {
  ++members_;
  const auto found = groups_.find(&group.GetObject());
  if (found != groups_.end() && found->second.head == &group) groups_.erase(found);
}

std::vector<Renderer*> RenderList::TakeFresh() {
  std::vector<Renderer*> fresh(fresh_.begin(), fresh_.end());
  fresh_.clear();
  return fresh;
}

RenderList::Entry RenderList::Place(Renderer& renderer) const {
  Entry entry{.keys = {renderer.Key()}, .depth = 1, .lit = renderer.Lit(), .renderer = &renderer};
  if (!renderer.JoinsSortingGroups()) return entry;
  for (const Object* object = &renderer.GetObject(); object; object = object->Parent().Get()) {
    const auto group = groups_.find(object);
    if (group == groups_.end()) continue;
    // With more groups than there are keys, the innermost key drops out.
    std::shift_right(entry.keys.begin(), entry.keys.end(), 1);
    entry.keys[0] = group->second.head->Key();
    entry.depth = std::min<int>(entry.depth + 1, entry.keys.size());
    if (group->second.is_canvas) {
      entry.lit = false;
      break;
    }
  }
  return entry;
}

void RenderList::Marked(const Renderer& renderer) {
  if (all_marked_) return;
  // A step with no drawing marks on and on: past a few, all is found afresh.
  if (marked_.size() >= std::max<size_t>(64, renderers_.size() / 8)) {
    all_marked_ = true;
    marked_.clear();
    return;
  }
  marked_.push_back(&renderer);
}

void RenderList::KeyChanged(const Sortable& sortable) {
  const auto group = groups_.find(&sortable.GetObject());
  if (group != groups_.end() && group->second.head == &sortable) all_marked_ = true;
}

const std::vector<const RenderList::Entry*>& RenderList::Visible(const Rect& world) {
  const Found now{
      .done = true, .world = world, .placement = Object::PlacementChanges(), .members = members_};
  if (found_.done && found_.world == now.world && found_.placement == now.placement &&
      found_.members == now.members) {
    if (checking_found) CheckFound(world);
    return sorted_;
  }
  const bool same_list = found_.done && found_.world == now.world && found_.members == now.members;
  found_ = now;
  if (same_list && !all_marked_ && !ties_) {
    FindMoved(world);
  } else {
    all_marked_ = false;
    Find(world, slots_, watches_, sorted_);
    ties_ = HasTies(sorted_);
  }
  marked_.clear();
  if (checking_found) CheckFound(world);
  return sorted_;
}

RenderList::Slot RenderList::Look(Renderer& renderer, const Rect& world, Watch& watch) const {
  watch = {.object = &renderer.GetObject(), .keeps_place = renderer.KeepsItsPlace()};
  // Before the bounds, so that both are of the same transform.
  watch.transform = watch.object->TransformVersion();
  Slot slot{.entry = {.renderer = &renderer}};
  const std::optional<Rect> bounds = renderer.WorldBounds();
  slot.in_view = !bounds || (!bounds->Empty() && bounds->Overlaps(world));
  if (slot.in_view) {
    slot.entry = Place(renderer);
    slot.entry.culled = bounds.has_value();
  }
  return slot;
}

void RenderList::Find(const Rect& world, std::vector<Slot>& slots, std::vector<Watch>& watches,
                      std::vector<const Entry*>& sorted) const {
  const size_t count = renderers_.size();
  slots.resize(count);
  watches.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // The renderers lie apart in memory and the walk would wait on each in turn: those a few
    // ahead are fetched while this one is looked at, and their objects a little later.
    if (i + 2 * kFetchedAhead < count) FetchAhead(renderers_[i + 2 * kFetchedAhead], 2);
    if (i + kFetchedAhead < count) FetchAhead(&renderers_[i + kFetchedAhead]->GetObject(), 1);
    slots[i] = Look(*renderers_[i], world, watches[i]);
  }
  sorted.clear();
  for (const Slot& slot : slots) {
    if (slot.in_view) sorted.push_back(&slot.entry);
  }
  std::sort(sorted.begin(), sorted.end(), ByOrder);
}

void RenderList::FindMoved(const Rect& world) {
  static_assert(std::is_standard_layout_v<Slot> && offsetof(Slot, entry) == 0);
  moved_.clear();
  auto again = [&](size_t at) {
    if (std::exchange(slots_[at].again, true)) return;
    moved_.push_back(at);
  };
  for (const Renderer* renderer : marked_) {
    const auto listed = listed_at_.find(renderer);
    if (listed != listed_at_.end()) again(listed->second);
  }
  // A walk over the watches, packed together, and the objects of those that keep their place: the
  // renderers themselves are left alone unless they are looked at again.
  const size_t count = watches_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kFetchedAhead < count) FetchTransformAhead(*watches_[i + 2 * kFetchedAhead].object);
    const Watch& watch = watches_[i];
    if (!watch.keeps_place || watch.object->TransformVersion() != watch.transform) again(i);
  }
  // Of those, the ones that came into view, left it or moved in the order are marked `again`.
  bool changed = false;
  for (const size_t at : moved_) {
    Slot& slot = slots_[at];
    Slot now = Look(*slot.entry.renderer, world, watches_[at]);
    now.again =
        now.in_view != slot.in_view ||
        (now.in_view && (now.entry.keys != slot.entry.keys || now.entry.depth != slot.entry.depth ||
                         now.entry.lit != slot.entry.lit || now.entry.culled != slot.entry.culled));
    changed = changed || now.again;
    slot = now;
  }
  if (!changed) return;
  // They are taken out of the order and put back where they now sort.
  kept_.clear();
  for (const Entry* entry : sorted_) {
    // Each entry is the first member of its slot.
    if (!reinterpret_cast<const Slot*>(entry)->again) kept_.push_back(entry);
  }
  coming_.clear();
  for (const size_t at : moved_) {
    Slot& slot = slots_[at];
    if (std::exchange(slot.again, false) && slot.in_view) coming_.push_back(&slot.entry);
  }
  std::sort(coming_.begin(), coming_.end(), ByOrder);
  sorted_.clear();
  std::ranges::merge(kept_, coming_, std::back_inserter(sorted_), ByOrder);
  ties_ = HasTies(sorted_);
}

void RenderList::CheckFound(bool on) { checking_found = on; }

void RenderList::CheckFound(const Rect& world) const {
  std::vector<Slot> slots;
  std::vector<Watch> watches;
  std::vector<const Entry*> sorted;
  Find(world, slots, watches, sorted);
  const bool same = std::ranges::equal(sorted, sorted_, [](const Entry* a, const Entry* b) {
    return a->renderer == b->renderer && a->keys == b->keys && a->depth == b->depth &&
           a->lit == b->lit && a->culled == b->culled;
  });
  if (!same) Fault("What is in view changed, though nothing marked a change of its place");
}

}  // namespace doorstep
