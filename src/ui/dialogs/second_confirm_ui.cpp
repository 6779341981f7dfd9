/*
 * Holds the workings that two dialogs share through one template. OnCreate wires the buttons once,
 * InitUI sets up the texts, callbacks and visible parts for each showing, and Answer closes the
 * dialog before it passes the choice on.
 */
#include "ui/dialogs/second_confirm_ui.h"

namespace doorstep {

REGISTER_COMPONENT(SecondConfirmUI);
REGISTER_COMPONENT(SecondConfirmUI_ScrollText);

template <class T>
void ConfirmDialog<T>::OnCreate() {
  confirm_->OnClick(this, &ConfirmDialog::OnConfirmButtonClick);
  cancel_->OnClick(this, &ConfirmDialog::OnCancelButtonClick);
  // The toggle may be absent, so each use of it is guarded.
  if (remind_again_) remind_again_->OnChange(this, &ConfirmDialog::OnToggleChange);
}

template <class T>
void ConfirmDialog<T>::InitUI(ConfirmMessageType type, std::string_view title,
                              std::string_view desc, std::string_view yes_text,
                              std::string_view no_text, Callback on_click, Callback on_toggle) {
  on_button_click_ = std::move(on_click);
  back_answers_ = true;
  // A plain Confirm message leaves the player only the one button.
  cancel_->SetActive(type != ConfirmMessageType::Confirm);
  title_->SetContent(title);
  desc_->SetContent(desc);
  confirm_label_->SetContent(yes_text);
  cancel_label_->SetContent(no_text);
  const bool reminds = type == ConfirmMessageType::RemindAgain;
  if (remind_again_) remind_again_->SetActive(reminds);
  // For the other types the toggle is hidden and on_toggle is not stored.
  if (reminds) on_toggle_click_ = std::move(on_toggle);
}

template <class T>
void ConfirmDialog<T>::OnToggleChange(bool is_on) {
  Call(on_toggle_click_, is_on);
  this->PlayClickSound();
}

template <class T>
void ConfirmDialog<T>::Answer(bool confirmed) {
  this->Close();
  Call(on_button_click_, confirmed);
  this->PlayClickSound();
}

// The template's bodies are in this source file, so each dialog class needs its own instantiation
// here, or its uses elsewhere will not link.
template class ConfirmDialog<SecondConfirmUI>;
template class ConfirmDialog<SecondConfirmUI_ScrollText>;

}  // namespace doorstep
