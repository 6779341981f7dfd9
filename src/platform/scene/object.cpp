/*
 * Keeps the object tree: its links, active flags, transforms and change counts. Changes to the
 * tree go the same way: the fields are set first, then ancestors are marked changed, then
 * component hooks run, which may change the tree again. World transforms are worked out when asked
 * for: a move only marks the subtree stale, and ToWorld refreshes it. Creation, destruction and
 * the settling of components are left to the stage, whose hidden root is the parent of all
 * top-level objects.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/scene/parts.h"
#include "platform/scene/stage.h"
#include "platform/scene/tree_members.h"

namespace doorstep {
namespace {

uint64_t scene_changes = 0;
uint64_t placement_changes = 0;
void (*world_stale_hook)(const Object&) = nullptr;

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> FirstStep(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// "Panel" answers to "Panel(Clone)" but not to "Panel2".
bool AnswersTo(std::string_view name, std::string_view step) {
  return name.starts_with(step) &&
         (name.size() == step.size() || name.substr(step.size()) == "(Clone)");
}

Ref<Object> FindActive(const Object& under, std::string_view path) {
  const auto [step, rest] = FirstStep(path);
  for (Object* child : under.ChildView()) {
    // Skips the whole subtree, as nothing under an inactive object is active.
    if (!child->Active()) continue;
    if (child->Name() == step) {
      const Ref<Object> found = rest.empty() ? child : child->Find(rest);
      if (found && found->Active()) return found;
    }
    // Looks for the full path again one level down, since the first step may lie at any depth.
    if (Ref<Object> found = FindActive(*child, path)) return found;
  }
  return nullptr;
}

// The objects whose members are counted, with their counts: a handful at most.
struct Watched {
  const Object* object;
  // Goes up with each change; it is not how many members there are.
  uint32_t members;
};
std::vector<Watched> watched;

// Up to the stage's hidden root, which has no parent to ask for.
void MarkMembersChanged(const Object* object) {
  if (watched.empty()) return;
  const Object* root = &Stage::Get().Root();
  for (; object && object != root; object = object->Parent().Get()) {
    for (Watched& each : watched) each.members += each.object == object ? 1 : 0;
  }
}

}  // namespace

Object::Object(std::string name, Object* parent, bool active)
    : name_(std::move(name)),
      parent_(parent),
      active_self_(active),
      active_(active && (!parent || parent->active_)) {}

Object::~Object() {
  // The entry holds a bare pointer, and a later object at the same address must not inherit its
  // count.
  std::erase_if(watched, [&](const Watched& each) { return each.object == this; });
  // Last to first, so a component goes before those it needed, which were added ahead of it. Each
  // leaves the list before it is destroyed, and a look-up from its destructor cannot find it.
  while (!components_.empty()) {
    const std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
  }
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent, bool active) {
  Object& object = Stage::Get().NewObject(std::move(name), parent.Get(), active);
  object.parent_->NotifyChildrenChanged();
  return &object;
}

Ref<Object> Object::FindInScene(std::string_view path) {
  const Object& root = Stage::Get().Root();
  // With a leading slash the path starts at the top level and must match exactly.
  if (!path.starts_with('/')) return FindActive(root, path);
  const Ref<Object> found = root.Find(path.substr(1));
  return found && found->active_ ? found : nullptr;
}

std::span<Object* const> Object::Roots() { return Stage::Get().Root().children_; }

int Object::Count() { return Stage::Get().ObjectCount(); }

std::string Object::Path() const {
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
  if (std::exchange(active_self_, active) == active) return;
  RefreshActive();
  parent_->NotifyChildrenChanged();
}

void Object::RefreshActive() {
  // Switching on a child of an inactive parent ends here: its own flag changed, but it is still
  // inactive, and so is all below it.
  if (active_ == (active_self_ && parent_->active_)) return;
  const auto spread = [](const auto& self, Object& object) -> void {
    object.active_ = object.active_self_ && object.parent_->active_;
    for (Object* child : object.children_) self(self, *child);
  };
  // The flags of the whole subtree are set before the stage settles it, so that a hook which asks
  // about another object in it gets the new answer.
  spread(spread, *this);
  Object* const tree[] = {this};
  Stage::Get().Settle(tree);
}

void Object::Destroy() { Stage::Get().Doom(*this); }

void Object::DestroyChildren() {
  // Walks the live list, so Doom must leave it as it is until the end of the frame.
  for (Object* child : children_) child->Destroy();
}

bool Object::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  kept_ = true;
}

void Object::SetParent(Ref<Object> parent, bool keep_world_transform) {
  Object* new_parent = parent ? parent.Get() : &Stage::Get().Root();
  if (new_parent == parent_) return;
  // A loop of parents would keep every walk up the tree from ending.
  if (new_parent->IsInside(*this)) throw std::logic_error(Path() + " cannot go inside itself");

  // All of this reads the old parent chain, so it must come before the exchange of parent_. For
  // example, a world rotation of 30 under a new parent at 90 becomes a local -60, and a world
  // scale of 6 under one of 4 becomes 1.5.
  if (keep_world_transform) {
    position_ = new_parent->ToWorld().Inverse().Point(Position());
    rotation_ = WorldRotation() - new_parent->WorldRotation();
    const Vec2 outer = new_parent->WorldScale();
    // Under a zero scale no local scale could keep the world one, so the old local scale stays.
    if (outer.x != 0 && outer.y != 0) scale_ = WorldScale() / outer;
  }
  Object* old_parent = std::exchange(parent_, new_parent);
  std::erase(old_parent->children_, this);
  new_parent->children_.push_back(this);
  MarkWorldStale();
  // Reaches the new ancestors only; the old ones are marked by old_parent's notification below.
  MarkChanged();

  // Walks a collected list, because a hook may change the tree.
  for (const Ref<Component>& each : GetAllInChildren<Component>(true)) {
    Guarded("parent change", [&] { each->OnParentChanged(); });
  }
  RefreshActive();
  old_parent->NotifyChildrenChanged();
  new_parent->NotifyChildrenChanged();
}

void Object::NotifyChildrenChanged() {
  MarkMembersChanged(this);
  MarkChanged();
  // By index, with the size read anew, because a hook may add a component and so move the vector's
  // storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Guarded("child change", [&] { components_[i]->OnChildrenChanged(); });
  }
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int Object::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts places without this object, as it has just been taken out. In A, B, C, moving
  // A to 2 gives B, C, A, and an index of 9 is clamped to the same place.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
  parent_->NotifyChildrenChanged();
}

Ref<Object> Object::Find(std::string_view path) const {
  const auto [step, rest] = FirstStep(path);
  for (Object* child : children_) {
    if (child->name_ != step) continue;
    // If the rest is not found here, the next child of the same name is tried.
    if (Ref<Object> found = rest.empty() ? child : child->Find(rest)) return found;
  }
  return nullptr;
}

Ref<Object> Object::Search(std::string_view path) const {
  // Breadth first, each entry with what is left of the path below it.
  std::vector<std::pair<const Object*, std::string_view>> queue{{this, path}};
  for (size_t i = 0; i < queue.size(); ++i) {
    // A copy, because emplace_back below may move the queue's storage.
    const auto [object, left] = queue[i];
    const auto [step, rest] = FirstStep(left);
    for (Object* child : object->children_) {
      const bool matches = AnswersTo(child->name_, step);
      if (matches && rest.empty()) return child;
      // A match passes on only what is left, others the same path: for "Root/Title", "Title" is
      // sought below Root and the full path elsewhere. A child without children has nothing to
      // search.
      if (!child->children_.empty()) queue.emplace_back(child, matches ? rest : left);
    }
  }
  return nullptr;
}

void Object::AddComponent(std::unique_ptr<Component> component) {
  const size_t first = components_.size();
  Stage::Get().Attach(*this, std::move(component));
  // Attach may add several components, the needed ones first. All get their parts before any is
  // settled, so that no hook meets a neighbour without them. The end is fixed here because
  // components added by those hooks pass through their own AddComponent.
  const size_t end = components_.size();
  for (size_t i = first; i < end; ++i) detail::Part::FillAll(*components_[i], nullptr);
  for (size_t i = first; i < end; ++i) Stage::Get().Settle(*components_[i]);
  MarkMembersChanged(this);
}

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(position_, position) == position) return;
  MarkWorldStale();
  MarkChanged();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(scale_, scale) == scale) return;
  MarkWorldStale();
  MarkChanged();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) == degrees) return;
  MarkWorldStale();
  MarkChanged();
}

void Object::MarkChanged() {
  ++own_changes_;
  for (Object* object = this; object; object = object->parent_) ++object->tree_changes_;
  MarkSceneChanged();
}

uint64_t Object::SceneChanges() { return scene_changes; }

void Object::MarkSceneChanged() {
  ++scene_changes;
  // MarkPoseChanged leaves this count alone, which is the whole difference between the two.
  ++placement_changes;
}

uint64_t Object::PlacementChanges() { return placement_changes; }

void Object::MarkPoseChanged() { ++scene_changes; }

namespace {

// The last parent that a child was placed under in the world, with the inverse of its place:
// walkers under one parent move in every step, and the parent stands.
struct KeptInverse {
  uint64_t parent = 0;
  uint32_t version = 0;
  Affine inverse;
};

}  // namespace

void Object::SetPosition(Vec2 world) {
  // Directly under the root the world position serves as the local one, which relies on the root
  // having no transform of its own.
  if (!parent_->parent_) return SetLocalPosition(world);
  KeptInverse& kept = PerRun<KeptInverse>();
  // Asking for the version also refreshes a stale parent, so one that has moved cannot match the
  // kept inverse.
  const uint32_t version = parent_->TransformVersion();
  if (kept.parent != parent_->InstanceId() || kept.version != version) {
    kept = {parent_->InstanceId(), version, parent_->ToWorld().Inverse()};
  }
  SetLocalPosition(kept.inverse.Point(world));
}

Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

float Object::WorldRotation() const { return rotation_ + (parent_ ? parent_->WorldRotation() : 0); }

void Object::RefreshWorld() const {
  // Refreshes stale ancestors on the way, so an object is never up to date below a stale one.
  // MarkWorldStale relies on this to stop early.
  world_ = parent_ ? parent_->ToWorld() * ToParent() : ToParent();
  world_stale_ = false;
  // Counts refreshes, not moves: two moves with no reading between them raise it once.
  ++transform_version_;
}

void Object::OnWorldStale(void (*hook)(const Object&)) { world_stale_hook = hook; }

void Object::MarkWorldStale() {
  // Whatever lies below a stale object is stale already, and was heard of as it went stale.
  if (std::exchange(world_stale_, true)) return;
  if (world_watched_ && world_stale_hook) world_stale_hook(*this);
  for (Object* child : children_) child->MarkWorldStale();
}

uint32_t TreeMembers(const Object& object) {
  for (const Watched& each : watched) {
    if (each.object == &object) return each.members;
  }
  // Counting starts with the first question, so a caller can only compare answers; the number
  // itself says nothing of earlier changes.
  watched.push_back({&object, 0});
  return 0;
}

}  // namespace doorstep
