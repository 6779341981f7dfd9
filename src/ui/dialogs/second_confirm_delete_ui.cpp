/*
 * OpenUI fills in the texts and replaces the stored action, which runs after the dialog has been
 * told to close.
 */
#include "ui/dialogs/second_confirm_delete_ui.h"

namespace doorstep {

REGISTER_COMPONENT(SecondConfirmDeleteUI);

void SecondConfirmDeleteUI::OpenUI(std::string_view title, std::string_view second_title,
                                   std::string_view desc, std::string_view button_text,
                                   Action on_click) {
  on_button_click_ = std::move(on_click);
  title_->SetContent(title);
  second_title_->SetContent(second_title);
  desc_->SetContent(desc);
  delete_label_->SetContent(button_text);
}

// Despite its name this is the path that goes ahead: OnCreate ties it to the delete button.
void SecondConfirmDeleteUI::OnCancelButtonClick() {
  OnCloseButtonClick();
  Call(on_button_click_);
}

}  // namespace doorstep
