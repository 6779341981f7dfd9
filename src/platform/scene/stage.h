#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

// The owner of all objects, and the one place that runs their hooks. Only the engine uses it.
// Hooks may do anything to the tree, so every walk that calls them works on a copy of handles.
class Stage {
 public:
  static Stage& Get();

  Stage();
  ~Stage();

  Object& Root() { return *root_; }
  int ObjectCount() const { return object_count_; }

  // Neither of these runs a hook.
  Object& NewObject(std::string name, Object* parent, bool active);
  // Attaches what the component needs first, unless the object has it.
  Component& Attach(Object& object, std::unique_ptr<Component> component);

  // Runs the creation, enable or disable hooks that these trees or this component are due.
  void Settle(std::span<Object* const> trees);
  void Settle(Component& component);

  void Doom(Object& object);
  void Doom(Component& component);
  std::vector<Component*> FindComponents(bool (*test)(Component*), bool include_inactive) const;

  void RunStarts();
  void Update();
  void LateUpdate();
  void DestroyDoomed();
  // Everything but what is kept across scenes.
  void DestroyScene();
  void DestroyEverything();

  void SendPause() { Broadcast(&Component::OnPause); }
  void SendResume() { Broadcast(&Component::OnResume); }
  void SendQuit() { Broadcast(&Component::OnQuit); }

 private:
  using Hook = void (Component::*)();

  // The components that get one per-frame hook. One that leaves becomes a gap until the next pass.
  struct StepList {
    Hook hook;
    int Component::*index;
    bool Component::*wanted;
    std::vector<Component*> members;

    void Join(Component& component);
    void Leave(Component& component);
    void Run();
    // Whether it left gaps.
    template <Hook kHook>
    bool RunEach();
  };

  static void RunHook(Component& component, Hook hook);
  static void ReportHookFault(const Component& component);
  void Broadcast(Hook hook);
  void Disable(Component& component);
  void End(Component& component);
  void Destroy(const std::vector<Ref<Object>>& trees);
  void Forget(Component& component);
  void Free(Object& object);

  std::unique_ptr<Object> root_;
  int object_count_ = 0;
  uint32_t last_serial_ = 0;
  std::unordered_map<std::type_index, std::vector<Component*>> by_type_;
  std::vector<Ref<Component>> to_start_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  StepList update_{&Component::OnUpdate, &Component::update_index_, &Component::updates_};
  StepList late_update_{&Component::OnLateUpdate, &Component::late_update_index_,
                        &Component::late_updates_};
};

}  // namespace doorstep
