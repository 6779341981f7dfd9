/*
 * Keeps the object tree and drives the life of its components through creation, enabling, start,
 * the steps of a frame and destruction. Settle brings a component into line with its object's
 * state and queues a new one for RunStarts, which puts it into the step lists and calls its start
 * hook. Doom only queues; DestroyDoomed later runs the ending hooks and frees. Hooks may change
 * the tree, so the passes work from gathered references or by index.
 */
#include "platform/scene/stage.h"

#include <algorithm>

#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/base/type_name.h"
#include "platform/scene/routine.h"

namespace doorstep {
namespace {

enum class Order { kChildrenFirst, kParentFirst };

// Collects references rather than pointers, since hooks run over the list may destroy what is in
// it.
void Gather(const Object& object, Order order, std::vector<Ref<Component>>& found) {
  const auto own = [&] {
    for (const auto& component : object.Components()) found.emplace_back(component.get());
  };
  if (order == Order::kParentFirst) own();
  for (const Object* child : object.ChildView()) Gather(*child, order, found);
  if (order == Order::kChildrenFirst) own();
}

}  // namespace

Stage& Stage::Get() { return PerRun<Stage>(); }

Stage::Stage() : root_(new Object("", nullptr, true)) {}

Stage::~Stage() {
  while (!root_->children_.empty()) Free(*root_->children_.back());
}

Object& Stage::NewObject(std::string name, Object* parent, bool active) {
  if (!parent) parent = root_.get();
  ++object_count_;
  return *parent->children_.emplace_back(new Object(std::move(name), parent, active));
}

Component& Stage::Attach(Object& object, std::unique_ptr<Component> component) {
  Component& added = *component;
  if (const auto* type = detail::FindComponentType(typeid(added))) {
    for (const std::type_info* need : type->needs) {
      // The match is on the exact type, so a component derived from the needed one does not count.
      // Needed components go in first and so get lower serials.
      const auto is_need = [&](const auto& each) { return typeid(*each.get()) == *need; };
      if (std::ranges::any_of(object.components_, is_need)) continue;
      const auto* needed = detail::FindComponentType(*need);
      if (!needed) throw std::logic_error(TypeName(*need) + " is not a registered component");
      Attach(object, needed->make());
    }
  }
  std::vector<Component*>& same_type = by_type_[typeid(added)];
  added.object_ = &object;
  added.serial_ = ++last_serial_;
  added.type_index_ = static_cast<int>(same_type.size());
  same_type.push_back(&added);
  object.components_.push_back(std::move(component));
  return added;
}

std::vector<Component*> Stage::FindComponents(bool (*test)(Component*),
                                              bool include_inactive) const {
  std::vector<Component*> found;
  for (const auto& [type, components] : by_type_) {
    // All components in a list have one exact type, so testing the first answers for the rest.
    if (components.empty() || !test(components.front())) continue;
    for (Component* each : components) {
      if (!each->ended_ && (include_inactive || each->object_->active_)) found.push_back(each);
    }
  }
  std::ranges::sort(found, {}, &Component::serial_);
  return found;
}

void Stage::RunHook(Component& component, Hook hook) {
  try {
    (component.*hook)();
  } catch (...) {
    ReportHookFault(component);
  }
}

void Stage::ReportHookFault(const Component& component) {
  ReportException(TypeName(typeid(component)) + " on " + component.object_->Path());
}

void Stage::Settle(std::span<Object* const> trees) {
  std::vector<Ref<Component>> components;
  for (const Object* tree : trees) {
    Gather(*tree, tree->active_ ? Order::kChildrenFirst : Order::kParentFirst, components);
  }
  const auto order = [](const Ref<Component>& each) { return each->CreationOrder(); };
  if (!std::ranges::is_sorted(components, {}, order)) {
    // Stable, so components of equal order keep the gathered sequence: with orders 0, 5, 0 the
    // third moves ahead of the second.
    std::ranges::stable_sort(components, {}, order);
  }
  for (const Ref<Component>& component : components) {
    if (component) Settle(*component);
  }
}

void Stage::Settle(Component& component) {
  if (component.ended_) return;
  if (component.object_->active_ && !std::exchange(component.created_, true)) {
    RunHook(component, &Component::OnCreate);
  }
  // Asked after OnCreate, which may have disabled the component. Switching off just the component
  // leaves its routines running; an inactive object stops them.
  if (!component.ActiveAndEnabled()) {
    Disable(component);
    if (!component.object_->active_) component.StopAllRoutines();
  } else if (!std::exchange(component.live_, true)) {
    if (component.started_) {
      update_.Join(component);
      late_update_.Join(component);
    } else {
      // Disabling and enabling again before the start queues it twice; RunStarts skips the second
      // entry through started_.
      to_start_.emplace_back(&component);
    }
    component.object_->MarkChanged();
    RunHook(component, &Component::OnEnable);
  }
}

void Stage::Disable(Component& component) {
  if (!std::exchange(component.live_, false)) return;
  component.object_->MarkChanged();
  update_.Leave(component);
  late_update_.Leave(component);
  RunHook(component, &Component::OnDisable);
}

void Stage::RunStarts() {
  // A start hook may make more objects, which join the list.
  for (size_t i = 0; i < to_start_.size(); ++i) {
    Component* component = to_start_[i].Get();
    // The order of the tests matters: a component that is not live is dropped without being marked
    // as started, so enabling it queues it again.
    if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
    update_.Join(*component);
    late_update_.Join(*component);
    RunHook(*component, &Component::OnStart);
  }
  to_start_.clear();
}

void Stage::Update() {
  RunStarts();
  update_.Run();
  // Components enabled during the step get their start hook now, without waiting for the next
  // step.
  RunStarts();
}

void Stage::LateUpdate() {
  RunStarts();
  late_update_.Run();
  RunStarts();
}

void Stage::StepList::Join(Component& component) {
  if (!(component.*wanted)) return;
  component.*index = static_cast<int>(members.size());
  members.push_back(&component);
}

void Stage::StepList::Leave(Component& component) {
  // Leaves a hole instead of erasing, so that a running loop and the other members' indices stay
  // right. An index of -1 means not in the list, so leaving twice does nothing.
  if (component.*index >= 0) members[std::exchange(component.*index, -1)] = nullptr;
}

template <Stage::Hook kHook>
bool Stage::StepList::RunEach() {
  bool gaps = false;
  // Members that join during the run land beyond count and are first called in the next run.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Component* component = members[i]) {
      try {
        (component->*kHook)();
      } catch (...) {
        ReportHookFault(*component);
      }
      if (!(component->*wanted)) Leave(*component);
    }
    gaps |= members[i] == nullptr;
  }
  return gaps;
}

void Stage::StepList::Run() {
  // The stage's two lists call their hook itself rather than through its pointer: every component
  // that steps is called so in every step.
  const bool gaps = hook == &Component::OnUpdate ? RunEach<&Component::OnUpdate>()
                                                 : RunEach<&Component::OnLateUpdate>();
  if (!gaps) return;
  std::erase(members, nullptr);
  // For example, [A, null, C] has become [A, C], so C's index goes from 2 to 1.
  for (int i = 0; Component * component : members) component->*index = i++;
}

void Stage::Broadcast(Hook hook) {
  std::vector<Ref<Component>> components;
  Gather(*root_, Order::kParentFirst, components);
  for (const Ref<Component>& each : components) {
    if (each && each->created_ && each->object_->active_) RunHook(*each, hook);
  }
}

void Stage::Doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomed_objects_.emplace_back(&object);
}

void Stage::Doom(Component& component) { doomed_components_.emplace_back(&component); }

void Stage::DestroyDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The list is taken away first, as hooks may doom more, which the outer loop picks up. A
    // component doomed twice is null the second time.
    for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
      if (!component) continue;
      End(*component);
      Forget(*component);
      auto& siblings = component->object_->components_;
      const auto at = std::ranges::find(siblings, component.Get(), [](auto& c) { return c.get(); });
      const std::unique_ptr<Component> last_owner = std::move(*at);
      siblings.erase(at);
      last_owner->Expire();
    }
    Destroy(std::exchange(doomed_objects_, {}));
  }
}

void Stage::DestroyScene() {
  for (Object* object : root_->children_) {
    if (!object->kept_) Doom(*object);
  }
  DestroyDoomed();
}

void Stage::DestroyEverything() {
  // A destruction hook may reach for a singleton and so make it anew.
  for (int round = 0; round < 4 && !root_->children_.empty(); ++round) {
    for (Object* object : root_->children_) Doom(*object);
    DestroyDoomed();
  }
}

void Stage::End(Component& component) {
  if (std::exchange(component.ended_, true)) return;
  Disable(component);
  // A component that never had its OnCreate, because its object was not active, gets no OnDestroy
  // either.
  if (component.created_) RunHook(component, &Component::OnDestroy);
}

// All are disabled before any is told of its destruction, and all are told before any is freed,
// so a hook can still reach the objects that are going with it.
void Stage::Destroy(const std::vector<Ref<Object>>& trees) {
  std::vector<Ref<Component>> components;
  // Gathered anew each round, because hooks can attach components or move objects.
  const auto gather = [&] {
    components.clear();
    for (const Ref<Object>& tree : trees) {
      if (tree) Gather(*tree, Order::kParentFirst, components);
    }
    std::erase_if(components, [](const Ref<Component>& each) { return each->ended_; });
    return !components.empty();
  };
  while (gather()) {
    // A hook may rescue an object by giving it another parent.
    for (const Ref<Component>& each : components) {
      if (each->object_->Doomed()) Disable(*each);
    }
    for (const Ref<Component>& each : components) {
      // A rescued object's components may have been disabled above; Settle enables them again if
      // they should be live.
      each->object_->Doomed() ? End(*each) : Settle(*each);
    }
  }
  for (const Ref<Object>& tree : trees) {
    // A tree that lay inside another doomed tree may already have been freed with it.
    if (!tree) continue;
    Object* parent = tree->parent_;
    Free(*tree);
    if (!parent->Doomed()) parent->NotifyChildrenChanged();
  }
}

void Stage::Forget(Component& component) {
  update_.Leave(component);
  late_update_.Leave(component);
  std::vector<Component*>& same_type = by_type_[typeid(component)];
  // The last entry fills the gap: forgetting A in [A, B, C] gives [C, B], which is why
  // FindComponents has to sort. For the last entry itself the moves change nothing.
  same_type[component.type_index_] = same_type.back();
  same_type.back()->type_index_ = component.type_index_;
  same_type.pop_back();
}

void Stage::Free(Object& object) {
  while (!object.children_.empty()) Free(*object.children_.back());
  auto& siblings = object.parent_->children_;
  // Searched from the back because tearing down a list frees its last child first. base() points
  // one past the match, hence the minus one.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
  object.Expire();
  for (const auto& component : object.components_) {
    Forget(*component);
    component->Expire();
  }
  --object_count_;
  delete &object;
}

}  // namespace doorstep
