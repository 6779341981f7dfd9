#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/scene/template.h"

namespace doorstep {

// A scene on its way. While it is held it stops at 0.9; once let go it replaces the current scene
// at the end of the frame.
struct SceneLoad {
  std::string name;
  bool held = false;
  float progress = 0;
  bool done = false;
};

// One scene is loaded at a time: the template "Scenes/<name>", whose root's children become the
// top-level objects. Loading destroys every object that is not kept across scenes. A scene that is
// missing or broken is a fault, and the current one stays.
class SceneManager {
 public:
  static const std::string& ActiveScene();
  static bool Exists(std::string_view name);

  // At the end of this frame.
  static void Load(std::string name);
  // Replaces any load that is on its way.
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool held = false);
  // At once, and so only between frames.
  static void LoadNow(std::string name);

  // The scene whose load is held, once it has been read; else none. What it will show can be made
  // ready meanwhile.
  static Template HeldScene();

  // Raised with the scene's name after its creation hooks.
  static Signal<const std::string&>& Loaded();

  static void Step();
};

}  // namespace doorstep
