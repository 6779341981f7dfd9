#include "platform/render/render_list.h"

#include <algorithm>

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

const std::vector<const RenderList::Entry*>& RenderList::Visible(const Rect& world) {
  const Found now{
      .done = true, .world = world, .placement = Object::PlacementChanges(), .members = members_};
  if (found_.done && found_.world == now.world && found_.placement == now.placement &&
      found_.members == now.members) {
    if (checking_found) CheckFound(world);
    return sorted_;
  }
  found_ = now;
  Find(world, entries_, sorted_);
  return sorted_;
}

void RenderList::Find(const Rect& world, std::vector<Entry>& entries,
                      std::vector<const Entry*>& sorted) const {
  entries.clear();
  const size_t count = renderers_.size();
  for (size_t i = 0; i < count; ++i) {
    // The renderers lie apart in memory and the walk would wait on each in turn: those a few
    // ahead are fetched while this one is looked at, and their objects a little later.
    if (i + 2 * kFetchedAhead < count) FetchAhead(renderers_[i + 2 * kFetchedAhead], 2);
    if (i + kFetchedAhead < count) FetchAhead(&renderers_[i + kFetchedAhead]->GetObject(), 1);
    Renderer* renderer = renderers_[i];
    const std::optional<Rect> bounds = renderer->WorldBounds();
    if (!bounds || (!bounds->Empty() && bounds->Overlaps(world))) {
      entries.push_back(Place(*renderer));
      entries.back().culled = bounds.has_value();
    }
  }
  sorted.clear();
  for (const Entry& entry : entries) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
    return std::lexicographical_compare(a->keys.data(), a->keys.data() + a->depth, b->keys.data(),
                                        b->keys.data() + b->depth);
  });
}

void RenderList::CheckFound(bool on) { checking_found = on; }

void RenderList::CheckFound(const Rect& world) const {
  std::vector<Entry> entries;
  std::vector<const Entry*> sorted;
  Find(world, entries, sorted);
  const bool same = std::ranges::equal(sorted, sorted_, [](const Entry* a, const Entry* b) {
    return a->renderer == b->renderer && a->keys == b->keys && a->depth == b->depth &&
           a->lit == b->lit && a->culled == b->culled;
  });
  if (!same) Fault("What is in view changed, though nothing marked a change of its place");
}

}  // namespace doorstep
