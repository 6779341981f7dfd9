#pragma once

#include "platform/canvas/input_field.h"
#include "ui/framework/panel.h"

namespace doorstep {

// Asks for the old account's open id and the code that its account view shows, and starts the
// transfer.
class DataTransferUI final : public ABaseSingletonFloatCanvas<DataTransferUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/DataTransferUI"};

  void Init() {}
  void OnComfirmBtnClick();
  void OnCloseButtonClick() override;
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override;

  Child<InputField> open_id_input_field_{this, "OpenId"};
  Child<InputField> code_input_field_{this, "Code"};
  Child<Button> confirm_{this, "Confirm"};
};

}  // namespace doorstep
