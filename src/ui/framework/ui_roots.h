#pragma once

#include "ui/base/singleton.h"

// A scene gets these by including "Prefabs/UI/UILvRoot" and "Prefabs/UI/ToppestUIRoot".

namespace doorstep {

class EventSystem;

// The canvas that stands in the world, for effects and bars that belong to a place.
class UILvRoot final : public SingletonNoNewScript<UILvRoot> {
 public:
  // Puts an object on it at scale 1. A scene that lacks the canvas gets one.
  static void Place(Object& object, Vec2 world);
};

// The canvas over all the others, for floating tips.
class ToppestUIRoot final : public SingletonNoNewScript<ToppestUIRoot> {
 public:
  // The same, in canvas units from the middle of the screen.
  static void Place(Object& object, Vec2 local);
};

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
