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

void TellWorldStale(const Object& object) {
  if (RenderList* list = PerRunIfMade<RenderList>()) list->WorldStale(object);
}

}  // namespace

RenderList& RenderList::Get() { return PerRun<RenderList>(); }

void RenderList::Add(Renderer& renderer) {
  ++members_;
  if (listed_at_.emplace(&renderer, renderers_.size()).second) {
    renderers_.push_back(&renderer);
    if (renderer.KeepsItsPlace()) {
      ++watched_[&renderer.GetObject()];
      renderer.GetObject().WatchWorld();
      Object::OnWorldStale(&TellWorldStale);
    }
  }
  fresh_.insert(&renderer);
  if (renderer.JoinsSortingGroups()) return;
  ++canvas_members_;
  groups_[&renderer.GetObject()] = {&renderer, true};
}

void RenderList::Remove(Renderer& renderer) {
  ++members_;
  if (Unlist(renderer)) {
    if (!renderer.JoinsSortingGroups()) ++canvas_members_;
    if (renderer.KeepsItsPlace()) {
      const auto watched = watched_.find(&renderer.GetObject());
      if (--watched->second == 0) watched_.erase(watched);
    }
  }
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
  if (FullOfMarks()) return;
  marked_.push_back(&renderer);
}

void RenderList::WorldStale(const Object& object) {
  if (all_marked_ || !watched_.contains(&object)) return;
  if (FullOfMarks()) return;
  stale_.push_back(&object);
}

bool RenderList::FullOfMarks() {
  // A step with no drawing marks on and on: past a few, all is found afresh.
  if (marked_.size() + stale_.size() < std::max<size_t>(64, renderers_.size() / 8)) return false;
  all_marked_ = true;
  marked_.clear();
  stale_.clear();
  return true;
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
  // Where two entries came to sort alike, their order is the sort's own: all is found afresh.
  const bool mended = same_list && !all_marked_ && !ties_ && FindMoved(world);
  if (!mended) {
    all_marked_ = false;
    Find(world, slots_, sorted_);
    ties_ = HasTies(sorted_);
    loose_.clear();
    for (size_t i = 0; i < renderers_.size(); ++i) {
      if (!renderers_[i]->KeepsItsPlace()) loose_.push_back(i);
    }
  }
  marked_.clear();
  stale_.clear();
  if (checking_found) CheckFound(world);
  return sorted_;
}

RenderList::Slot RenderList::Look(Renderer& renderer, const Rect& world) const {
  // Its place in the world brought up to date, whatever it draws from, so that its next move is
  // heard of (Object::OnWorldStale).
  renderer.GetObject().ToWorld();
  Slot slot{.entry = {.renderer = &renderer}};
  const std::optional<Rect> bounds = renderer.WorldBounds();
  slot.in_view = !bounds || (!bounds->Empty() && bounds->Overlaps(world));
  if (slot.in_view) {
    slot.entry = Place(renderer);
    slot.entry.culled = bounds.has_value();
  }
  return slot;
}

void RenderList::Find(const Rect& world, std::vector<Slot>& slots,
                      std::vector<const Entry*>& sorted) const {
  const size_t count = renderers_.size();
  slots.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // The renderers lie apart in memory and the walk would wait on each in turn: those a few
    // ahead are fetched while this one is looked at, and their objects a little later.
    if (i + 2 * kFetchedAhead < count) FetchAhead(renderers_[i + 2 * kFetchedAhead], 2);
    if (i + kFetchedAhead < count) FetchAhead(&renderers_[i + kFetchedAhead]->GetObject(), 1);
    slots[i] = Look(*renderers_[i], world);
  }
  sorted.clear();
  for (const Slot& slot : slots) {
    if (slot.in_view) sorted.push_back(&slot.entry);
  }
  std::sort(sorted.begin(), sorted.end(), ByOrder);
}

bool RenderList::FindMoved(const Rect& world) {
  static_assert(std::is_standard_layout_v<Slot> && offsetof(Slot, entry) == 0);
  moved_.clear();
  auto again = [&](size_t at) {
    if (std::exchange(slots_[at].again, true)) return;
    moved_.push_back(at);
  };
  auto again_renderer = [&](const Renderer* renderer) {
    const auto listed = listed_at_.find(renderer);
    if (listed != listed_at_.end()) again(listed->second);
  };
  for (const Renderer* renderer : marked_) again_renderer(renderer);
  // Each was watched when it went stale, and its renderers are listed yet: none left since.
  for (const Object* object : stale_) {
    for (const std::unique_ptr<Component>& component : object->Components()) {
      if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
        again_renderer(renderer);
      }
    }
  }
  for (const size_t at : loose_) again(at);
  // Of those, the ones that came into view, left it or moved in the order are marked `again`.
  bool changed = false;
  for (const size_t at : moved_) {
    Slot& slot = slots_[at];
    Slot now = Look(*slot.entry.renderer, world);
    now.again =
        now.in_view != slot.in_view ||
        (now.in_view && (now.entry.keys != slot.entry.keys || now.entry.depth != slot.entry.depth ||
                         now.entry.lit != slot.entry.lit || now.entry.culled != slot.entry.culled));
    changed = changed || now.again;
    slot = now;
  }
  if (!changed) return true;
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
  return !HasTies(sorted_);
}

void RenderList::CheckFound(bool on) { checking_found = on; }

void RenderList::CheckFound(const Rect& world) const {
  std::vector<Slot> slots;
  std::vector<const Entry*> sorted;
  Find(world, slots, sorted);
  const bool same = std::ranges::equal(sorted, sorted_, [](const Entry* a, const Entry* b) {
    return a->renderer == b->renderer && a->keys == b->keys && a->depth == b->depth &&
           a->lit == b->lit && a->culled == b->culled;
  });
  if (!same) Fault("What is in view changed, though nothing marked a change of its place");
}

}  // namespace doorstep
