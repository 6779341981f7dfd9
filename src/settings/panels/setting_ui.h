#pragma once

#include "platform/canvas/input_field.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/toggle.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The settings: sound, the wide view, gift codes, help and outside links. The account is the work
// of SettingAccount, on the same object.
class SettingUI final : public ABaseSingletonFloatCanvas<SettingUI> {
 public:
  static constexpr PathAttribute kPath{"Prefabs/UI/SettingUI"};

  void InitUI();
  // The Android side has measured the downloads, in megabytes.
  void ChangDownLoadFileSize(const std::string& size);
  void OnPhysicsExitClick() override;
  // The download's confirmation says this while a copy is written back.
  void SetApplyDataTip(std::string tip);

 private:
  void OnCreate() override;
  void OnClick(std::string_view button, Action action);
  void ShowPart(std::string_view part, bool shown);
  void ShowEntries();

  void OnMusicToggleClick(bool is_on);
  void OnSoundToggleClick(bool is_on);
  void OnMusicVolChange();
  void OnSoundVolChange();
  void OnVisionModeToggleClick(bool is_on);
  void OnVisionMode(bool this_run_only);
  void CloseVisionSelectButtonClick();

  void OnCloseRewardNumClick();
  void OnClickCheckRewardNum();
  void ClearButtonClick();
  void ClearDonwLoadFile();
  void OnCopyWXNumClick();
  void OnClickFQAButton();
  void OnDataTransferBtnClick();
  void OnPeronalisedAdsClick();
  void TestUISwitch();

  Child<Toggle> music_toggle_{this, "Music/Switch"};
  Child<Toggle> sound_toggle_{this, "Sound/Switch"};
  Child<Toggle> vision_toggle_{this, "Vision/Switch"};
  Child<Slider> slider_music_{this, "Music/Volume"};
  Child<Slider> slider_sound_{this, "Sound/Volume"};
  Child<Text> text_music_vol_{this, "Music/Percent"};
  Child<Text> text_sound_vol_{this, "Sound/Percent"};
  Child<Text> version_{this, "Version"};
  Child<Object> vision_select_obj_{this, "VisionView"};
  Child<Object> reward_num_obj_{this, "CodeView"};
  Child<InputField> reward_input_field_{this, "CodeView/Code"};
  Child<Button> reward_btn_{this, "CodeView/Redeem"};
  Child<Object> clear_ui_obj_{this, "ClearView"};
  Child<Button> data_transfer_entry_{this, "Entries/DataTransfer"};
  Child<Text> download_file_size_{this, "ClearView/Size"};

  // An entry whose address is empty is hidden.
  Value<std::string> douyin_url_{this, "douyinUrl"};
  Value<std::string> weibo_url_{this, "weiboUrl"};
  Value<std::string> official_account_{this, "officialAccount"};
};

}  // namespace doorstep
