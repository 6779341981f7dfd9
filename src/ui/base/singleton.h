#pragma once

#include "platform/base/per_run.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

// The bases through which managers are reached: `class RoomManager : public
// SingletonNoNewScript<RoomManager>`, then `RoomManager::Instance()`. The cached instance is a Ref,
// so it clears itself on destruction, and subclasses have no base hook to call.

namespace doorstep {

// The component of this class that the scene holds, if any: the per-scene managers. Managers that
// share their workings keep them in a Base of their own.
template <class T, class Base = Component>
class SingletonNoNewScript : public Base {
 public:
  // None outside the scenes that hold one.
  static Ref<T> Instance() {
    Ref<T>& cached = Cached();
    if (!cached) cached = FindOfType<T>();
    return cached;
  }

  // Does not search, so it is also true of an instance that nobody has asked for yet.
  static bool IsNullInstance() { return !Cached(); }

 protected:
  static Ref<T>& Cached() { return PerRun<Slot>().instance; }

  // Cached before its creation hook runs, which may well ask for it.
  static Ref<T> CreateOn(std::string object_name) {
    const Ref<Object> object = Object::Create(std::move(object_name), nullptr, false);
    const Ref<T> made = Cached() = object->Add<T>();
    object->SetActive(true);
    return made;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

// The same, but made on an object of its own when the scene has none. It goes with the scene.
template <class T>
class SingletonScript : public SingletonNoNewScript<T> {
 public:
  static Ref<T> Instance() {
    const Ref<T> found = SingletonNoNewScript<T>::Instance();
    return found ? found : SingletonScript::CreateOn(TypeName<T>());
  }
};

// Found or made once, and kept across scene loads.
template <class T>
class DontDestroyOnLoadSingletonScript : public SingletonNoNewScript<T> {
 public:
  static Ref<T> Instance() {
    if (const Ref<T> cached = DontDestroyOnLoadSingletonScript::Cached()) return cached;
    Ref<T> found = SingletonNoNewScript<T>::Instance();
    if (!found) found = DontDestroyOnLoadSingletonScript::CreateOn("Obj");
    found->GetObject().KeepAcrossScenes();
    return found;
  }

 protected:
  virtual void OnMyDestroy() {}

 private:
  void OnDestroy() final { OnMyDestroy(); }
};

// A plain object that is made on first use and lasts for the run, across scenes.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() { return PerRun<T>(); }
};

template <class T>
using SingleInstanceWithoutBehavior = Singleton<T>;

}  // namespace doorstep
