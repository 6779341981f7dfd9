#pragma once

#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The account's part of the settings panel: consent, signing in and out, and the account's id.
class SettingAccount final : public Component {
 public:
  void OpenCloudSaveUI();
  void OnCopyUserOpenid();
  // Returns whether one of its views was open.
  bool CloseTopView();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { StopWaiting(); }

  void RefreshWxLoginUIState();
  void OnAgreeToggleChange(bool is_on);
  void OnLoginWXBtnClick();
  void OnWXLoginCallback();
  void StopWaiting();
  void LogOut();
  // A one-time code with which another device may take this account's game.
  void OnShowTransferCodeClick();
  void ShowTransferCode(bool shown);

  Child<Object> wx_login_ui_obj_{this, "SignInView"};
  Child<Toggle> agree_privacy_wx_login_toggle_{this, "SignInView/Agree"};
  Child<Button> wx_login_button_{this, "SignInView/SignIn"};
  Child<Button> close_login_{this, "SignInView/Close"};
  Child<Object> cloud_save_ui_obj_{this, "AccountView"};
  Child<Text> state_{this, "AccountView/State"};
  Child<Button> close_cloud_save_{this, "AccountView/Close"};
  Child<Button> log_out_button_{this, "AccountView/LogOut"};
  Child<Button> show_transfer_code_{this, "AccountView/ShowTransferCode"};
  Child<Object> transfer_id_row_{this, "AccountView/TransferId"};
  Child<Text> transfer_id_{this, "AccountView/TransferId/Value"};
  Child<Object> transfer_code_row_{this, "AccountView/TransferCode"};
  Child<Text> transfer_code_{this, "AccountView/TransferCode/Value"};
  Child<Object> transfer_note_{this, "AccountView/TransferNote"};
  Child<Object> log_out_pop_up_obj_{this, "LogOutView"};
  Child<Button> confirm_log_out_{this, "LogOutView/Confirm"};
  Child<Button> cancel_log_out_{this, "LogOutView/Cancel"};
  Child<Button> sl_button_{this, "Entries/Account"};
  Child<Object> sl_button_red_point_{this, "Entries/Account/RedDot"};
  Child<Text> user_openid_text_{this, "UserId"};
  Child<Button> copy_id_{this, "CopyId"};

  bool waiting_ = false;  // The wait panel is ours, until the server answers.
};

}  // namespace doorstep
