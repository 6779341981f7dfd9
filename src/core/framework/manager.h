#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/base/per_run.h"
#include "platform/base/ref.h"

// A feature root in the style of models (data), systems (logic) and commands.

namespace doorstep {

class IManager;

// One object for each type, found by exactly that type.
class IOCContainer {
 public:
  template <class T>
  void Register(std::shared_ptr<T> instance) {
    instances_[typeid(T)] = std::move(instance);
  }

  template <class T>
  T* Get() const {
    const auto at = instances_.find(typeid(T));
    return at == instances_.end() ? nullptr : static_cast<T*>(at->second.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> instances_;
};

// What models, systems and commands share: a root that they belong to and reach the others through.
class IBelongToManager : public Tracked {
 public:
  IManager& GetBelonger() const { return *belonger_; }
  void SetBelonger(Ref<IManager> manager) { belonger_ = manager; }

 protected:
  template <class T>
  Ref<T> GetModel() const;
  template <class T>
  Ref<T> GetSystem() const;
  template <class T>
  void SendCommand(T command = {}) const;
  void DebugLog(std::string_view text) const;
  void DebugLogError(std::string_view text) const;

 private:
  Ref<IManager> belonger_;
};

namespace detail {
class ManagerPart : public IBelongToManager {
 public:
  void Init() { OnInit(); }

 protected:
  virtual void OnInit() = 0;
};
}  // namespace detail

class AbstractModel : public detail::ManagerPart {};
class AbstractSystem : public detail::ManagerPart {};

class AbstractCommand : public IBelongToManager {
 public:
  void Execute() { OnExecute(); }

 protected:
  virtual void OnExecute() = 0;
};

// A root, whatever its class. All models are initialised before any system; a part that is
// registered later is initialised at once.
class IManager : public Tracked {
 public:
  template <std::derived_from<AbstractModel> T>
  void RegisterModel(std::shared_ptr<T> model = std::make_shared<T>()) {
    container_.Register(model);
    Adopt(std::move(model), models_plan_to_init_);
  }
  template <std::derived_from<AbstractSystem> T>
  void RegisterSystem(std::shared_ptr<T> system = std::make_shared<T>()) {
    container_.Register(system);
    Adopt(std::move(system), systems_plan_to_init_);
  }

  template <std::derived_from<AbstractModel> T>
  Ref<T> GetModel() const {
    return container_.Get<T>();
  }
  template <std::derived_from<AbstractSystem> T>
  Ref<T> GetSystem() const {
    return container_.Get<T>();
  }

  template <std::derived_from<AbstractCommand> T>
  void SendCommand(T command = {}) {
    ExecuteCommand(command);
  }

  // Written only in debug mode.
  void DebugLog(std::string_view text) const;
  void DebugLogError(std::string_view text) const;

  // Ends this root. The next one is built afresh, and reads its saved data again.
  virtual void Release() = 0;

 protected:
  // Registers the feature's parts.
  virtual void Init() = 0;
  virtual void ExecuteCommand(AbstractCommand& command);
  void Initialise();

  bool is_debug_log_ = true;

 private:
  using Parts = std::vector<std::shared_ptr<detail::ManagerPart>>;

  void Adopt(std::shared_ptr<detail::ManagerPart> part, Parts& pending);

  IOCContainer container_;
  Parts models_plan_to_init_;
  Parts systems_plan_to_init_;
  bool inited_ = false;
};

// `class LeaderManager : public Manager<LeaderManager>`. It lasts across scenes, until Release.
template <class T>
class Manager : public IManager {
 public:
  static T& Instance() {
    std::unique_ptr<T>& root = PerRun<std::unique_ptr<T>>();
    if (!root) {
      // Stored first, since its parts ask for it as they are initialised.
      root = std::make_unique<T>();
      root->Initialise();
    }
    return *root;
  }

  void Release() override { PerRun<std::unique_ptr<T>>().reset(); }
};

template <class T>
Ref<T> IBelongToManager::GetModel() const {
  return belonger_->GetModel<T>();
}

template <class T>
Ref<T> IBelongToManager::GetSystem() const {
  return belonger_->GetSystem<T>();
}

template <class T>
void IBelongToManager::SendCommand(T command) const {
  belonger_->SendCommand(std::move(command));
}

}  // namespace doorstep
