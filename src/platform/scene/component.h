#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/ref.h"
#include "platform/scene/object.h"

namespace doorstep {

class Attributes;
class Routine;
class RoutineHandle;

namespace detail {
class Part;
}

// A piece of look or behaviour on an object. Subclasses override the hooks that they need, name
// their template's parts with the members of parts.h, and register with REGISTER_COMPONENT.
//
// When a tree is instantiated or activated, everything is built and loaded first. Then each
// component gets OnCreate and OnEnable, children before their parent, so that a panel finds its
// parts ready; siblings, and the components of one object, go in the template's order.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object_; }
  Ref<Object> ObjectRef() const { return object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and on an active object.
  bool ActiveAndEnabled() const { return enabled_ && object_->Active(); }
  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Shorthands for the object's own.
  const std::string& ObjectName() const { return object_->Name(); }
  void SetActive(bool active) { object_->SetActive(active); }
  void DestroyObject() { object_->Destroy(); }
  Vec2 Position() const { return object_->Position(); }
  void SetPosition(Vec2 world) { object_->SetPosition(world); }
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  // Runs the routine's first step now. It ends early if the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // Reads authored values by hand; most components declare a Value instead. The whole tree exists
  // and the parts are found, but no hook has run. Not called on a component that code adds.
  virtual void Load(const Attributes&) {}
  // Overrides the order above within one scene load or instantiation: lower goes first.
  virtual int CreationOrder() const { return 0; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that got OnCreate.
  virtual void OnDestroy() {}
  // These three go to every created component on an active object.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}
  // The object, or an ancestor, has a new parent.
  virtual void OnParentChanged() {}
  // A child came, went, moved among its siblings, or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class Object;
  friend class Stage;
  friend class TemplateBuilder;
  friend class detail::Part;

  using Tracked::Expire;

  // Override these, but there is no calling them: reaching the base is how the engine learns that
  // a component has no per-frame step and need never be visited again.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { late_updates_ = false; }

  Object* object_ = nullptr;
  detail::Part* parts_ = nullptr;
  int update_index_ = -1;
  int late_update_index_ = -1;
  int type_index_ = -1;
  uint32_t serial_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool ended_ = false;
  bool updates_ = true;
  bool late_updates_ = true;
  bool has_routines_ = false;
};

namespace detail {

struct ComponentType {
  std::string_view name;
  const std::type_info* type;
  std::unique_ptr<Component> (*make)();
  std::vector<const std::type_info*> needs;
};

bool RegisterComponentType(ComponentType type);
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const std::type_info& type);

template <class T, class... Needs>
bool RegisterComponent(std::string_view name) {
  const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  return RegisterComponentType({name, &typeid(T), make, {&typeid(Needs)...}});
}

// Every component whose class passes the test, oldest first.
std::vector<Component*> FindComponents(bool (*test)(Component*), bool include_inactive);

}  // namespace detail

// Lets templates name a component. Any further classes are added to its object before it:
// REGISTER_COMPONENT(Image, RectTransform). Write it once, in the class's .cpp file.
#define REGISTER_COMPONENT(Type, ...)                    \
  [[maybe_unused]] static const bool registered_##Type = \
      ::doorstep::detail::RegisterComponent<Type __VA_OPT__(, ) __VA_ARGS__>(#Type)

// Every T in the scene, oldest first.
template <class T>
std::vector<Ref<T>> FindAllOfType(bool include_inactive = false) {
  const auto is_t = [](Component* each) { return dynamic_cast<T*>(each) != nullptr; };
  std::vector<Ref<T>> found;
  for (Component* each : detail::FindComponents(is_t, include_inactive)) {
    found.push_back(Ref<Component>(each).As<T>());
  }
  return found;
}

// The oldest T on an active object, or none.
template <class T>
Ref<T> FindOfType() {
  const auto all = FindAllOfType<T>();
  return all.empty() ? nullptr : all.front();
}

template <class T>
Ref<T> Object::Add() {
  auto component = std::make_unique<T>();
  const Ref<T> added = component.get();
  AddComponent(std::move(component));
  return added;
}

template <class T>
Ref<T> Object::Get() const {
  for (const auto& component : components_) {
    if (Ref<T> found = Ref<Component>(component.get()).As<T>()) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Object::GetOrAdd() {
  const Ref<T> found = Get<T>();
  return found ? found : Add<T>();
}

template <class T>
Ref<T> Object::GetInParent() const {
  for (const Object* each = this; each; each = each->parent_) {
    if (Ref<T> found = each->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Object::Collect(bool include_inactive, size_t most, std::vector<Ref<T>>& found) const {
  for (const auto& component : components_) {
    if (Ref<T> match = Ref<Component>(component.get()).As<T>()) found.push_back(match);
  }
  for (const Object* child : children_) {
    if (found.size() >= most) return;
    if (include_inactive || child->active_self_) child->Collect(include_inactive, most, found);
  }
}

template <class T>
Ref<T> Object::GetInChildren(bool include_inactive) const {
  std::vector<Ref<T>> found;
  Collect(include_inactive, 1, found);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool include_inactive) const {
  std::vector<Ref<T>> found;
  Collect(include_inactive, std::numeric_limits<size_t>::max(), found);
  return found;
}

}  // namespace doorstep
