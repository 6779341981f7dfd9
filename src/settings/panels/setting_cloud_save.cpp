/*
 * Lets the player upload the game to the server and fetch it back from the settings panel. A press
 * opens a confirmation, the confirmation starts a transfer in ServerDataHelper, and the outcome
 * returns through the callbacks that OnCreate places there. OnUpdate writes the progress dots
 * while begin_save_ or begin_load_ is set and keeps the upload's cooldown current. Whether the
 * upload can be pressed rests on two flags together: all_btn_enabled_ for both transfer buttons
 * and btn_disable_state_ for the cooldown.
 */
#include "settings/panels/setting_cloud_save.h"

#include <algorithm>
#include <cmath>

#include "cloud/server_data_helper.h"
#include "core/session/time_manager.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_util.h"
#include "core/vals.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "ui/base/tr.h"
#include "ui/dialogs/wait_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

// Counted from the last accepted press; the upload button and the download's confirmation share
// that one time.
constexpr float kClickGuardSeconds = 0.5f;
constexpr int kUploadCooldownSeconds = 600;
constexpr int kDebugUploadCooldownSeconds = 10;

void Click() { SoundManager::PlaySound("UI/UI_click_normal"); }

Ref<ServerDataHelper> Cloud() { return ServerDataHelper::Instance(); }

// The copy's upload time as the player reads it, or "none".
std::string UploadTimeText() {
  const int64_t upload = Cloud()->GetLastSaveTime();
  return upload > 0 ? DateUtil::FormateDateTime(DateTime::FromBinary(upload)) : Tr("无");
}

// Frames 0, 1 and 2 give one, two and three dots, and frame 3 starts again at one.
std::string Dots(int frame) { return std::string(frame % 3 + 1, '.'); }

}  // namespace

REGISTER_COMPONENT(SettingCloudSave);

void SettingCloudSave::OnCreate() {
  upload_btn_->OnClick(this, &SettingCloudSave::OnSaveDataBtnClick);
  second_save_confirm_btn_->OnClick(this, &SettingCloudSave::OnSaveDataBtnSecondComfirm);
  second_save_close_btn_->OnClick(this, &SettingCloudSave::CloseSaveSecondComfirm);
  load_btn_->OnClick(this, &SettingCloudSave::OpenSecondComfirm);
  second_load_confirm_btn_->OnClick(this, &SettingCloudSave::OnLoadDataBtnClick);
  second_load_close_btn_->OnClick(this, &SettingCloudSave::CloseSecondComfirm);

  const Ref<ServerDataHelper> cloud = Cloud();
  cloud->OnBeginApplyDataCallback = Bind(this, &SettingCloudSave::OnBeginApplyData);
  cloud->OnLoadCallback = Bind(this, &SettingCloudSave::OnLoadFinishedCallback);
  cloud->OnSaveCallback = Bind(this, &SettingCloudSave::OnUploadFinishedCallback);
}

void SettingCloudSave::OnDestroy() {
  // Taking the flag down as it is read closes the wait panel once, and only if this component
  // opened it.
  if (std::exchange(waiting_, false) && !WaitUI::InstanceIsNull()) {
    WaitUI::Instance()->CloseWaitUI();
  }
  // The helper holds a single callback of each kind, so these are emptied to keep a later answer
  // from reaching this component.
  const Ref<ServerDataHelper> cloud = Cloud();
  cloud->OnBeginApplyDataCallback = {};
  cloud->OnLoadCallback = {};
  cloud->OnSaveCallback = {};
}

void SettingCloudSave::OnUpdate() {
  CheckRefreshButtonState(false);
  if (begin_load_) second_comfirm_text_->SetContent(apply_data_tip_ + Dots(frame_count_++));
  if (begin_save_) {
    save_second_comfirm_text_->SetContent(Tr("SettingUI_Save") + Dots(save_frame_count_++));
  }
}

// Three cases: a known copy is shown at once; a signed-in account without one starts a fetch and
// keeps both buttons off until OnLoadFinishedCallback; with nobody signed in both stay off and the
// time is blank.
void SettingCloudSave::Open() {
  btn_disable_state_ = false;
  const Ref<ServerDataHelper> cloud = Cloud();
  const bool signed_in = cloud->CurAccountState() == eServerAccountState::AccountLoginSuccess;
  const bool known = signed_in && cloud->HasNewestServerData();
  if (signed_in && !known) LoadGameData(false);
  SetAllButtonState(known);
  if (known) {
    // SetAllButtonState(true) has just opened the upload, so the check is forced rather than left
    // for up to a second.
    CheckRefreshButtonState(true);
    RefreshLastSaveTime();
  } else if (!signed_in) {
    last_save_time_text_->SetContent("");
  }
}

bool SettingCloudSave::CloseConfirmation() {
  for (Object* view : {save_second_comfirm_.Get(), second_comfirm_.Get()}) {
    // Once either flag is up the text shows a running transfer and no longer a question, so the
    // view is left standing.
    if (!view->ActiveSelf() || begin_save_ || begin_load_) continue;
    view->SetActive(false);
    cloud_save_ui_obj_->SetActive(true);
    Click();
    return true;
  }
  return false;
}

void SettingCloudSave::RefreshLastSaveTime() {
  const int64_t upload = Cloud()->GetLastSaveTime();
  last_save_time_text_->SetContent(upload > 0 ? Tr("SettingUI_LastSave", UploadTimeText()) : "");
}

// A dropped press does not move the stored time. Presses at 10.0, 10.3 and 10.6 s are taken,
// dropped and taken, as the third comes 0.6 s after the first. The initial -1 lets the very first
// press through.
bool SettingCloudSave::TooSoonAfterLastClick(std::string_view what) {
  if (last_click_time_ >= 0 && Clock::Now() - last_click_time_ < kClickGuardSeconds) {
    LogError("{}", what);
    return true;
  }
  last_click_time_ = static_cast<float>(Clock::Now());
  return false;
}

// Uploads

void SettingCloudSave::OnSaveDataBtnClick() {
  if (TooSoonAfterLastClick("OnSaveDataBtnClick")) return;
  SetAllButtonState(false);
  // With no copy on the server there is no time to name.
  save_second_comfirm_text_->SetContent(Cloud()->GetLastSaveTime() > 0
                                            ? Tr("SettingUI_UploadConfirm", UploadTimeText())
                                            : Tr("SettingUI_UploadConfirmFirst"));
  second_save_buttons_->SetActive(true);
  save_second_comfirm_->SetActive(true);
  cloud_save_ui_obj_->SetActive(false);
  Click();
}

void SettingCloudSave::OnSaveDataBtnSecondComfirm() {
  const Ref<ServerDataHelper> cloud = Cloud();
  cloud->SaveData();
  if (cloud->CurServerSaveState() != eServerSaveDataState::SavingData) {
    // Not signed in, or another transfer runs: say so rather than wait for nothing.
    OnUploadFinishedCallback(SystemCode::FAILED);
    return;
  }
  begin_save_ = true;
  save_frame_count_ = 0;
  // With the choices hidden the player can neither confirm twice nor cancel while OnUpdate writes
  // over the question.
  second_save_buttons_->SetActive(false);
}

void SettingCloudSave::CloseSaveSecondComfirm() {
  save_second_comfirm_->SetActive(false);
  cloud_save_ui_obj_->SetActive(true);
  SetAllButtonState(true);
  CheckRefreshButtonState(true);
  Click();
}

void SettingCloudSave::OnUploadFinishedCallback(int code) {
  // This must come first, because SetButtonState does nothing while all_btn_enabled_ is false. A
  // success then greys the upload at once for the new cooldown; a failure leaves it open, until
  // the next check if an earlier cooldown still runs.
  SetAllButtonState(true);
  if (code == SystemCode::SUCCESS) {
    SetButtonState(true);
    RefreshLastSaveTime();
    ShowTip(Tr("CommonTip_5"));
  } else {
    SetButtonState(false);
    ShowTip(Tr("CommonTip_6"));
  }
  save_second_comfirm_->SetActive(false);
  cloud_save_ui_obj_->SetActive(true);
  Click();
  begin_save_ = false;
}

// The cooldown counts on the server's clock, as the upload time was stamped.
void SettingCloudSave::CheckRefreshButtonState(bool force) {
  // Holds the seconds left to the next check, so the per-frame call does its work about once a
  // second; force skips the wait.
  last_check_time_ -= Clock::Delta();
  if (!(last_check_time_ < 0 || force)) return;
  last_check_time_ = 1;
  const int64_t upload = Cloud()->GetLastSaveTime();
  if (upload <= 0) {
    // No copy on this account, as after a game moved here: nothing to wait for.
    upload_wait_text_->GetObject().SetActive(false);
    return;
  }
  const int interval =
      Vals::Instance().debug_mod ? kDebugUploadCooldownSeconds : kUploadCooldownSeconds;
  const double span =
      (TimeManager::Instance().GetServerDateTime() - DateTime::FromBinary(upload)).TotalSeconds();
  // Acts only on a change. With an interval of 600 s, a copy 130 s old greys the button and one
  // 601 s old frees it.
  if (!btn_disable_state_ && span < interval) {
    SetButtonState(true);
  } else if (btn_disable_state_ && span > interval) {
    SetButtonState(false);
  }
  // A greyed upload says why, and when it opens again.
  const bool waits = all_btn_enabled_ && btn_disable_state_;
  upload_wait_text_->GetObject().SetActive(waits);
  if (!waits) return;
  // Rounded up so that the wait is not understated: 470 s left is 7.83 minutes and reads as 8.
  const auto minutes = static_cast<int64_t>(std::ceil((interval - span) / 60));
  upload_wait_text_->SetContent(
      Tr("SettingUI_UploadWait", std::clamp<int64_t>(minutes, 1, interval / 60)));
}

void SettingCloudSave::SetButtonState(bool disabled) {
  // Keeps the cooldown check from opening the upload while a fetch or the upload's confirmation
  // has both buttons off.
  if (!all_btn_enabled_) return;
  upload_btn_->SetInteractable(!disabled);
  btn_disable_state_ = disabled;
}

void SettingCloudSave::SetAllButtonState(bool enabled) {
  all_btn_enabled_ = enabled;
  upload_btn_->SetInteractable(enabled);
  load_btn_->SetInteractable(enabled);
  // Enabling forgets the cooldown, so callers reapply it with a forced check or SetButtonState.
  if (enabled) btn_disable_state_ = false;
}

// Downloads

void SettingCloudSave::OpenSecondComfirm() {
  if (Cloud()->GetLastSaveTime() <= 0) {
    ShowTip(Tr("CommonTip_18"));
    return;
  }
  second_comfirm_text_->SetContent(Tr("SettingUI_DownloadConfirm", UploadTimeText()));
  second_load_buttons_->SetActive(true);
  second_comfirm_->SetActive(true);
  cloud_save_ui_obj_->SetActive(false);
  Click();
}

void SettingCloudSave::OnLoadDataBtnClick() {
  if (TooSoonAfterLastClick("OnLoadDataBtnClick")) return;
  const Ref<ServerDataHelper> cloud = Cloud();
  // Without the newest copy it is fetched first and OnLoadFinishedCallback applies it; otherwise
  // it is applied here, and a refusal closes the confirmation.
  if (!cloud->HasNewestServerData()) {
    LoadGameData(true);
  } else if (!cloud->ApplyServerGameData()) {
    CloseSecondComfirm();
    return;
  }
  Click();
}

void SettingCloudSave::CloseSecondComfirm() {
  second_comfirm_->SetActive(false);
  cloud_save_ui_obj_->SetActive(true);
  Click();
}

void SettingCloudSave::LoadGameData(bool apply) {
  SetAllButtonState(false);
  // Set before the request so that the answer finds it.
  need_apply_ = apply;
  Cloud()->LoadData();
  // The state is read after the request so that the wait panel opens just for a fetch that runs;
  // waiting_ keeps it from being opened twice.
  if (Cloud()->CurServerSaveState() == eServerSaveDataState::LoadingData && !waiting_) {
    WaitUI::Instance()->InitUI(true);
    waiting_ = true;
  }
}

void SettingCloudSave::OnLoadFinishedCallback(int code) {
  if (std::exchange(waiting_, false) && !WaitUI::InstanceIsNull()) {
    WaitUI::Instance()->CloseWaitUI();
  }
  // The buttons that LoadGameData turned off stay off on this path, as they are enabled only
  // below.
  if (code != SystemCode::SUCCESS) {
    last_save_time_text_->SetContent(Tr("获取失败，请稍后重试"));
    return;
  }
  SetAllButtonState(true);
  if (Cloud()->GetLastSaveTime() <= 0) {
    last_save_time_text_->SetContent(Tr("SettingUI_LastSave", Tr("无")));
    need_apply_ = false;
    return;
  }
  RefreshLastSaveTime();
  CheckRefreshButtonState(true);
  // True for the fetch made by OnLoadDataBtnClick; false for the one made by Open, which shows the
  // time and leaves the running game alone.
  if (std::exchange(need_apply_, false)) Cloud()->ApplyServerGameData();
}

// OnUpdate reads apply_data_tip_ anew each frame, so SetApplyDataTip can change the text midway; a
// tip set before this call is replaced here.
void SettingCloudSave::OnBeginApplyData() {
  apply_data_tip_ = Tr("SettingUI_Warning1");
  begin_load_ = true;
  frame_count_ = 0;
  second_load_buttons_->SetActive(false);
}

}  // namespace doorstep
