#pragma once

#include "ui/framework/panel.h"

namespace doorstep {

// The cloud save's part of the settings panel: the time of the server's copy, the upload and the
// download, each behind a confirmation that names that time. An upload waits 600 s after the last.
class SettingCloudSave final : public Component {
 public:
  // The cloud-save view has just been shown. With no copy known it is fetched first.
  void Open();
  // What the download's confirmation says while a copy is written back.
  void SetApplyDataTip(std::string tip) { apply_data_tip_ = std::move(tip); }
  // Returns whether one of its confirmations was open.
  bool CloseConfirmation();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnSaveDataBtnClick();
  void OnSaveDataBtnSecondComfirm();
  void CloseSaveSecondComfirm();
  void OpenSecondComfirm();
  void OnLoadDataBtnClick();
  void CloseSecondComfirm();
  void LoadGameData(bool apply);

  void OnUploadFinishedCallback(int code);
  void OnLoadFinishedCallback(int code);
  void OnBeginApplyData();

  bool TooSoonAfterLastClick(std::string_view what);
  void RefreshLastSaveTime();
  void CheckRefreshButtonState(bool force);
  void SetButtonState(bool disabled);
  void SetAllButtonState(bool enabled);

  Child<Object> cloud_save_ui_obj_{this, "AccountView"};
  Child<Text> last_save_time_text_{this, "AccountView/LastSaveTime"};
  Child<Text> upload_wait_text_{this, "AccountView/UploadWait"};
  Child<Button> upload_btn_{this, "AccountView/Cloud/Upload"};
  Child<Button> load_btn_{this, "AccountView/Cloud/Download"};
  Child<Object> save_second_comfirm_{this, "UploadConfirm"};
  Child<Text> save_second_comfirm_text_{this, "UploadConfirm/Text"};
  Child<Object> second_save_buttons_{this, "UploadConfirm/Choices"};
  Child<Button> second_save_close_btn_{this, "UploadConfirm/Choices/Cancel"};
  Child<Button> second_save_confirm_btn_{this, "UploadConfirm/Choices/Confirm"};
  Child<Object> second_comfirm_{this, "DownloadConfirm"};
  Child<Text> second_comfirm_text_{this, "DownloadConfirm/Text"};
  Child<Object> second_load_buttons_{this, "DownloadConfirm/Choices"};
  Child<Button> second_load_close_btn_{this, "DownloadConfirm/Choices/Cancel"};
  Child<Button> second_load_confirm_btn_{this, "DownloadConfirm/Choices/Confirm"};

  bool all_btn_enabled_ = true;
  bool btn_disable_state_ = false;  // the upload waits out its cooldown
  float last_click_time_ = -1;
  bool need_apply_ = false;
  bool waiting_ = false;  // the wait panel is ours, until the download answers
  float last_check_time_ = 0;
  std::string apply_data_tip_;
  bool begin_load_ = false;
  int frame_count_ = 0;
  bool begin_save_ = false;
  int save_frame_count_ = 0;
};

}  // namespace doorstep
