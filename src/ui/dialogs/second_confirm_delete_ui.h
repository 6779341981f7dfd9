#pragma once

#include <string_view>

#include "ui/framework/panel.h"

namespace doorstep {

// Asks before something is thrown away. Only its red button does it; the back key just closes.
class SecondConfirmDeleteUI final : public ABaseSingletonFloatCanvas<SecondConfirmDeleteUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SecondConfirmDeleteUI"};

  void OpenUI(std::string_view title, std::string_view second_title, std::string_view desc,
              std::string_view button_text, Action on_click);
  void OnCancelButtonClick();
  void OnPhysicsExitClick() override { OnCloseButtonClick(); }

 private:
  void OnCreate() override { delete_->OnClick(this, &SecondConfirmDeleteUI::OnCancelButtonClick); }

  Child<Text> title_{this, "Title"};
  Child<Text> second_title_{this, "SecondTitle"};
  Child<Text> desc_{this, "Desc"};
  Child<Button> delete_{this, "Delete"};
  Child<Text> delete_label_{this, "Delete/Label"};
  Action on_button_click_;
};

}  // namespace doorstep
