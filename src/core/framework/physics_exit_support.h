#pragma once

#include "ui/base/singleton.h"

namespace doorstep {

// Hands the back key to the top panel, or with none open asks whether to quit. It listens from the
// first call of Instance until the game ends.
class PhysicsExitSupport final : public SingletonScript<PhysicsExitSupport> {
 public:
  // Calling it through Instance is what starts the listening.
  void Init() {}

  static bool CheckExitClick();
  static void OnExitClick();
  static void ShowExitGameDialog();

 private:
  void OnCreate() override { GetObject().KeepAcrossScenes(); }
  void OnUpdate() override;
};

}  // namespace doorstep
