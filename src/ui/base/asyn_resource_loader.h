#pragma once

#include <functional>
#include <string>

#include "platform/base/per_run.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace doorstep {

// Loads a resource on a later frame. It is kept across scenes.
class AsynResourceLoader : public Component {
 public:
  static Ref<AsynResourceLoader> Instance() {
    auto& loader = PerRun<Ref<AsynResourceLoader>>();
    if (!loader) {
      loader = Object::Create("AsynResourceLoader")->Add<AsynResourceLoader>();
      loader->GetObject().KeepAcrossScenes();
    }
    return loader;
  }

  // T is a handle with a quiet look-up, such as Template or Sprite; a miss gives an empty one.
  template <class T>
  void Load(std::string path, std::function<void(T)> on_finish) {
    StartRoutine(LoadLater<T>(std::move(path), std::move(on_finish)));
  }

 private:
  template <class T>
  static Routine LoadLater(std::string path, std::function<void(T)> on_finish) {
    co_await NextFrame();
    Call(on_finish, T::Find(path));
  }
};

}  // namespace doorstep
