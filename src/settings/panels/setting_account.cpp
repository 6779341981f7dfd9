/*
 * Runs the account panel: the sign-in view, the cloud save view and the log-out pop-up over it.
 * OnCreate ties the buttons to their handlers, which act on ServerDataHelper and on choices kept
 * in GameDataManager, then refresh the widgets from those. Server answers arrive in two ways: the
 * sign-in and transfer code replies through callbacks, the account and loading states by polling
 * in OnUpdate. `waiting_` links the two, set when the sign-in callback opens the wait and cleared
 * by StopWaiting.
 */
#include "settings/panels/setting_account.h"

#include "cloud/server_data_helper.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "platform/android/device.h"
#include "save/client/net_dao.h"
#include "save/values/settings.h"
#include "save/values/tutorial.h"
#include "settings/panels/setting_cloud_save.h"
#include "ui/dialogs/normal_notice_ui.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "verification/veify.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

void Click() { SoundManager::PlaySound("UI/UI_click_normal"); }

bool CanSignIn() { return Vals::Instance().cur_android_channel_type != AndroidChannelType::douyin; }

std::string_view StateKey(eServerAccountState state) {
  if (state == eServerAccountState::AccountLoginSuccess) return "SettingUI_SignedIn";
  // Every state other than signed in or signing in reads as no server.
  return state == eServerAccountState::AccountLogin ? "SettingUI_SigningIn" : "SettingUI_NoServer";
}

}  // namespace

REGISTER_COMPONENT(SettingAccount);

void SettingAccount::OnCreate() {
  sl_button_->OnClick(this, &SettingAccount::OpenCloudSaveUI);
  copy_id_->OnClick(this, &SettingAccount::OnCopyUserOpenid);
  wx_login_button_->OnClick(this, &SettingAccount::OnLoginWXBtnClick);
  // Without the agreement RefreshWxLoginUIState makes the button non-interactable, and a press
  // then explains why.
  wx_login_button_->OnRefusedClick(this, [] { ShowTip(Tr("SettingUI_AgreeFirst")); });
  agree_privacy_wx_login_toggle_->OnChange(this, &SettingAccount::OnAgreeToggleChange);
  log_out_button_->OnClick(this, [this] { Click(), log_out_pop_up_obj_->SetActive(true); });
  confirm_log_out_->OnClick(this, &SettingAccount::LogOut);
  show_transfer_code_->OnClick(this, &SettingAccount::OnShowTransferCodeClick);
  for (Button* close : {close_login_.Get(), close_cloud_save_.Get(), cancel_log_out_.Get()}) {
    close->OnClick(this, [this] { CloseTopView(); });
  }
  ServerDataHelper::Instance()->WXLoginSuccessCallback =
      Bind(this, &SettingAccount::OnWXLoginCallback);

  // The red point shows until OpenCloudSaveUI has been used once, which stores 1 in this flag.
  sl_button_red_point_->SetActive(CanSignIn() && GameDataManager::SaveAndLoadButtonClick() == 0);
  user_openid_text_->SetActive(CanSignIn());
  RefreshWxLoginUIState();
}

void SettingAccount::OnUpdate() {
  // The state is polled only while the cloud save view shows, so a wait is also ended only then.
  if (!cloud_save_ui_obj_->Active()) return;
  const eServerAccountState state = ServerDataHelper::Instance()->CurAccountState();
  state_->SetContent(Tr(StateKey(state)));
  const bool loading =
      ServerDataHelper::Instance()->CurServerSaveState() == eServerSaveDataState::LoadingData;
  // Both the sign-in and the download must be over, whether they succeeded or not.
  if (state != eServerAccountState::AccountLogin && !loading) StopWaiting();
}

void SettingAccount::StopWaiting() {
  // OnUpdate may call this every frame; the exchange lets only the first call through, and only
  // for a wait that this panel opened.
  if (std::exchange(waiting_, false) && !WaitUI::InstanceIsNull()) {
    WaitUI::Instance()->CloseWaitUI();
  }
}

void SettingAccount::RefreshWxLoginUIState() {
  const bool agreed = GameDataManager::AgreeWxLogin() != 0;
  wx_login_button_->SetInteractable(agreed);
  // OnAgreeToggleChange calls this method, so the toggle is set by its quiet setter to keep the
  // two from calling each other.
  agree_privacy_wx_login_toggle_->SetOnQuietly(agreed);
  const std::string id = GameDataManager::UserOpenID();
  user_openid_text_->SetContent(id.empty() ? Tr("SettingUI_NoAccount") : id);
}

void SettingAccount::OnShowTransferCodeClick() {
  Click();
  // A code belongs to an account on the server, so none is asked for until the sign-in has
  // succeeded.
  if (ServerDataHelper::Instance()->CurAccountState() != eServerAccountState::AccountLoginSuccess) {
    ShowTip(Tr("CommonTip_14"));
    return;
  }
  TransferNetDao::IssueCode(Bind(this, [this](int code, const std::string& text) {
    // A success without text has no code to show and is treated as a failure. The rows appear only
    // once both texts are filled.
    if (code != SystemCode::SUCCESS || text.empty()) {
      ShowTip(Tr("CommonTip_14"));
      return;
    }
    // Shown with the open id that the other device types beside it.
    transfer_id_->SetContent(GameDataManager::UserOpenID());
    transfer_code_->SetContent(text);
    ShowTransferCode(true);
  }));
}

void SettingAccount::ShowTransferCode(bool shown) {
  for (Object* part : {transfer_id_row_.Get(), transfer_code_row_.Get(), transfer_note_.Get()}) {
    part->SetActive(shown);
  }
}

void SettingAccount::OpenCloudSaveUI() {
  if (!CanSignIn()) {
    NormalNoticeUI::Instance()->InitUI(Tr("提示"),
                                       Tr("微信登陆暂不可用，全新登陆方式正在开发中，敬请期待。"));
    return;
  }
  const Ref<ServerDataHelper> helper = ServerDataHelper::Instance();
  if (helper->CurWXState() != eServerWXState::WXLoginSuccess) {
    wx_login_ui_obj_->SetActive(true);
  } else {
    // Also when the server cannot be reached, so that the player can still log out.
    cloud_save_ui_obj_->SetActive(true);
    // Hides a code left from an earlier opening, which may have expired or been replaced since.
    ShowTransferCode(false);
    // Opening the view doubles as a retry when the account sign-in has not succeeded.
    if (helper->CurAccountState() != eServerAccountState::AccountLoginSuccess) {
      helper->LoginAccount();
    }
    Get<SettingCloudSave>()->Open();
  }
  // Reached for either view but not on a channel that cannot sign in, where the method has already
  // returned.
  GameDataManager::SaveAndLoadButtonClick.Set(1);
  sl_button_red_point_->SetActive(false);
  Click();
}

// Closes one view per call, front to back, so the pop-up goes before the cloud save view beneath
// it. False tells the caller that nothing was open.
bool SettingAccount::CloseTopView() {
  for (Object* view :
       {log_out_pop_up_obj_.Get(), cloud_save_ui_obj_.Get(), wx_login_ui_obj_.Get()}) {
    if (!view->ActiveSelf()) continue;
    view->SetActive(false);
    Click();
    return true;
  }
  return false;
}

void SettingAccount::OnAgreeToggleChange(bool is_on) {
  // Stored first, because the refresh reads the saved value and not `is_on`.
  GameDataManager::AgreeWxLogin.Set(is_on);
  RefreshWxLoginUIState();
}

void SettingAccount::OnLoginWXBtnClick() {
  const Ref<ServerDataHelper> helper = ServerDataHelper::Instance();
  // A second press while either sign-in step is running is ignored, without a click sound.
  if (helper->CurWXState() == eServerWXState::WXLogin ||
      helper->CurAccountState() == eServerAccountState::AccountLogin) {
    return;
  }
  helper->LoginWX();
  Click();
}

void SettingAccount::OnWXLoginCallback() {
  wx_login_ui_obj_->SetActive(false);
  // Must be active for OnUpdate to end the wait opened below.
  cloud_save_ui_obj_->SetActive(true);
  RefreshWxLoginUIState();
  // The wait lasts until the download that follows the sign-in has answered.
  if (!ServerDataHelper::Instance()->HasNewestServerData()) {
    WaitUI::Instance()->InitUI(true);
    // Marks the wait as this panel's own, so that StopWaiting closes it.
    waiting_ = true;
  }
  Get<SettingCloudSave>()->Open();
}

void SettingAccount::OnCopyUserOpenid() {
  const auto& user = ServerDataHelper::GetUserInfo();
  // The signed-in user's id comes first; the stored one serves when there is no user at hand.
  const std::string id = user ? user->openid : GameDataManager::UserOpenID();
  // With no account there is no id yet: the way to one is the sign-in.
  if (id.empty()) return OpenCloudSaveUI();
  Device::CopyToClipboard(id);
  ShowTip(Tr("CommonTip_12"));
}

void SettingAccount::LogOut() {
  ServerDataHelper::Instance()->Reset();
  log_out_pop_up_obj_->SetActive(false);
  cloud_save_ui_obj_->SetActive(false);
  wx_login_ui_obj_->SetActive(true);
  // The verified mark goes with the account, so the next sign-in does not inherit it.
  Veify::IsVerified.Set(VerifyState::kUnverified);
  // Cleared before the refresh, which then turns the toggle off and disables the sign-in button
  // until the player agrees again.
  GameDataManager::AgreeWxLogin.Set(0);
  RefreshWxLoginUIState();
  ShowTip(Tr("SettingUI_LogOut_Describe"));
}

}  // namespace doorstep
