/*
 * Runs the consent dialog. ShowUI stores what to do on agreement, the tick box governs the enter
 * button, and a press with the box ticked runs the stored action and closes the panel.
 */
#include "notices/privacy_ui.h"

#include "core/vals.h"
#include "notices/link_button.h"
#include "platform/scene/engine.h"
#include "save/values/links.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {

REGISTER_COMPONENT(PrivacyUI);

namespace {

constexpr Color kEnabledText{1, 1, 1, 1};
constexpr Color kDisabledText{110 / 255.f, 104 / 255.f, 91 / 255.f, 1};

// That store wants the button usable from the start, and a reminder if the box is not ticked.
bool IsDouyin() { return Vals::Instance().cur_android_channel_type == AndroidChannelType::douyin; }

}  // namespace

void PrivacyUI::OnCreate() {
  agree_toggle_->OnChange(this, &PrivacyUI::OnAgreeToggleChange);
  enter_game_->OnClick(this, &PrivacyUI::OnYesButtonClick);
  refuse_->OnClick(this, [] { Engine::RequestQuit(); });
  MakeLinkButton(*user_agree_, GameDataManager::GetUserAgreeUrl());
  MakeLinkButton(*privacy_, GameDataManager::GetPrivacyUrl());
}

void PrivacyUI::ShowUI(Action on_agree) {
  on_agree_ = std::move(on_agree);
  enter_game_text_->SetContent(IsDouyin() ? Tr("同意") : Tr("PrivacyUI_Enter"));
  // Called by hand to match the button to the box before the player has changed anything.
  OnAgreeToggleChange(agree_toggle_->IsOn());
}

void PrivacyUI::OnAgreeToggleChange(bool is_on) {
  const bool usable = is_on || IsDouyin();
  enter_game_->SetInteractable(usable);
  enter_game_text_->SetColor(usable ? kEnabledText : kDisabledText);
}

void PrivacyUI::OnYesButtonClick() {
  PlayClickSound();
  // Needed where IsDouyin() leaves the button usable without a tick. Returning here keeps
  // on_agree_ for a later press.
  if (!agree_toggle_->IsOn()) {
    NormalNoticeUI::Instance()->InitUI(Tr("提示"), Tr("请先勾选框确认同意隐私条款"));
    return;
  }
  // Emptied before it runs, so the action cannot run twice.
  Call(std::exchange(on_agree_, {}));
  Close();
}

}  // namespace doorstep
