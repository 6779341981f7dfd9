#pragma once

#include <functional>
#include <string_view>

#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

enum class ConfirmMessageType { ConfirmCancel = 1, Confirm = 2, RemindAgain = 3 };

// Asks a question and tells the answer; the back key says no. The callback runs while the dialog
// still exists, so it cannot open another of the same class.
template <class T>
class ConfirmDialog : public ABaseSingletonFloatCanvas<T> {
 public:
  using Callback = std::function<void(bool)>;

  void InitUI(ConfirmMessageType type, std::string_view title, std::string_view desc,
              std::string_view yes_text, std::string_view no_text, Callback on_click = {},
              Callback on_toggle = {});

  void OnConfirmButtonClick() { Answer(true); }
  void OnCancelButtonClick() { Answer(false); }
  void OnToggleChange(bool is_on);
  // For a question whose "no" has consequences: the back key then only closes the dialog.
  void SetBackAnswers(bool answers) { back_answers_ = answers; }
  void OnPhysicsExitClick() override {
    back_answers_ ? OnCancelButtonClick() : this->OnCloseButtonClick();
  }

 private:
  void OnCreate() override;
  void Answer(bool confirmed);

  Child<Text> title_{this, "Title"};
  Child<Text> desc_{this, "Desc"};
  Child<Button> confirm_{this, "Confirm"};
  Child<Button> cancel_{this, "Cancel"};
  Child<Text> confirm_label_{this, "Confirm/Label"};
  Child<Text> cancel_label_{this, "Cancel/Label"};
  OptionalChild<Toggle> remind_again_{this, "RemindAgain"};
  Callback on_button_click_;
  Callback on_toggle_click_;
  bool back_answers_ = true;
};

class SecondConfirmUI final : public ConfirmDialog<SecondConfirmUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SecondConfirmUI"};
};

// For a question too long to show at once.
class SecondConfirmUI_ScrollText final : public ConfirmDialog<SecondConfirmUI_ScrollText> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SecondConfirmUI_ScrollText"};
};

}  // namespace doorstep
