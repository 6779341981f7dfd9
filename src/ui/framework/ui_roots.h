#pragma once

#include "core/framework/singleton.h"

// A scene gets these by including "Prefabs/UI/UILvRoot" and "Prefabs/UI/ToppestUIRoot".

namespace doorstep {

class EventSystem;

// The canvas that stands in the world, for effects and bars that belong to a place.
class UILvRoot final : public SingletonNoNewScript<UILvRoot> {};

// The canvas over all the others, for floating tips.
class ToppestUIRoot final : public SingletonNoNewScript<ToppestUIRoot> {};

// The switch for all input to the canvases. A new scene starts with it on.
class UIEventSystem final : public SingletonScript<UIEventSystem> {
 public:
  static EventSystem& ESystem();
  static bool EnableInput();
  static void SetEnableInput(bool enable);

 private:
  void OnDestroy() override { SetEnableInput(true); }
};

}  // namespace doorstep
