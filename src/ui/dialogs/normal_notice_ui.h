#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/panel.h"

namespace doorstep {

// Tells the player something. The back key presses its button.
class NormalNoticeUI final : public ABaseSingletonFloatCanvas<NormalNoticeUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NormalNoticeUI"};

  void InitUI(std::string_view title, std::string_view content, Action close = {});
  void OnClickComfirmBtn();
  void OnPhysicsExitClick() override { OnClickComfirmBtn(); }

  // Each is asked for the content every frame, and the last one's answer shows.
  std::vector<std::function<std::string()>> update_content;

 private:
  void OnCreate() override { confirm_->OnClick(this, &NormalNoticeUI::OnClickComfirmBtn); }
  void OnUpdate() override;

  Child<Text> title_{this, "Title"};
  Child<Text> content_{this, "Content"};
  Child<Button> confirm_{this, "Confirm"};
  Action close_func_;
};

// A notice that offers something, and can be closed instead. The back key takes the offer.
class NormalNoticeUI_Close final : public ABaseSingletonFloatCanvas<NormalNoticeUI_Close> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/NormalNoticeUI_Close"};

  void InitUI(std::string_view title, std::string_view content, std::string_view button,
              Action confirm = {}, Action close = {});
  void OnClickComfirmBtn() { CloseAndCall(confirm_func_); }
  void OnClickCloseBtn() { CloseAndCall(close_func_); }
  void OnCloseButtonClick() override { OnClickCloseBtn(); }
  void OnPhysicsExitClick() override { OnClickComfirmBtn(); }

 private:
  void OnCreate() override { confirm_->OnClick(this, &NormalNoticeUI_Close::OnClickComfirmBtn); }
  void CloseAndCall(const Action& action);

  Child<Text> title_{this, "Title"};
  Child<Text> content_{this, "Content"};
  Child<Button> confirm_{this, "Confirm"};
  Child<Text> button_text_{this, "Confirm/Label"};
  Action confirm_func_;
  Action close_func_;
};

}  // namespace doorstep
