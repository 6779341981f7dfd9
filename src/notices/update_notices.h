#pragma once

#include <string>

#include "ui/framework/panel.h"

namespace doorstep {

// Where a newer version is to be had, on each kind of phone; "" if the build names no such page.
std::string GetAndroidURL();
std::string GetIOSURL();

// Says that this version is too old to be played. It cannot be closed.
class NewVesionForceTipUI final : public ABaseSingletonFloatCanvas<NewVesionForceTipUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewVesionForceTipUI"};

 private:
  void OnCreate() override;

  Child<Button> yes_{this, "Yes"};
};

// Offers a newer version. Closing it in any way declines.
class NewVesionTipUI final : public ABaseSingletonFloatCanvas<NewVesionTipUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NewVesionTipUI"};

  void ShowUI(Action on_refuse) { on_refuse_ = std::move(on_refuse); }
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;

  Child<Button> yes_{this, "Yes"};
  Action on_refuse_;
};

}  // namespace doorstep
