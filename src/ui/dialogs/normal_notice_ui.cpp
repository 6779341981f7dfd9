/*
 * InitUI fills either notice and stores its actions; a button press then closes the notice, plays
 * the click and calls the stored action last.
 */
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

REGISTER_COMPONENT(NormalNoticeUI);
REGISTER_COMPONENT(NormalNoticeUI_Close);

void NormalNoticeUI::InitUI(std::string_view title, std::string_view content, Action close) {
  title_->SetContent(title);
  content_->SetContent(content);
  // When no action is given, one stored by an earlier call stays.
  if (close) close_func_ = std::move(close);
}

void NormalNoticeUI::OnClickComfirmBtn() {
  Close();
  PlayClickSound();
  Call(close_func_);
}

void NormalNoticeUI::OnUpdate() {
  // The loop runs over a copy, so a callback may add to or clear update_content without upsetting
  // it.
  for (const auto& content : std::vector(update_content)) content_->SetContent(content());
}

void NormalNoticeUI_Close::InitUI(std::string_view title, std::string_view content,
                                  std::string_view button, Action confirm, Action close) {
  title_->SetContent(title);
  content_->SetContent(content);
  button_text_->SetContent(button);
  if (confirm) confirm_func_ = std::move(confirm);
  if (close) close_func_ = std::move(close);
}

void NormalNoticeUI_Close::CloseAndCall(const Action& action) {
  Close();
  PlayClickSound();
  Call(action);
}

}  // namespace doorstep
