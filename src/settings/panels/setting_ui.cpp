/*
 * Drives the settings panel: switches and sliders act at once on the sound, the camera and the
 * stored settings, while the entries open small views, links or other panels. OnCreate wires the
 * controls, and InitUI fills them from the stored values and then lets ShowEntries decide which
 * entries appear. Part of that decision waits for remote switches, whose replies arrive through
 * callbacks. Back presses are shared with SettingCloudSave and SettingAccount, which are asked to
 * close their own views before the panel itself closes.
 */
#include "settings/panels/setting_ui.h"

#include "cloud/server_data_helper.h"
#include "cloud/transfer/data_transfer_attention_ui.h"
#include "core/camera/camera_move_controller.h"
#include "core/language/hardcore_manager.h"
#include "core/session/district_answers.h"
#include "core/sound/sound_manager.h"
#include "core/vals.h"
#include "faq/panels/fqa_directory_ui.h"
#include "platform/android/device.h"
#include "platform/android/java.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/view.h"
#include "save/client/net_dao.h"
#include "save/values/links.h"
#include "save/values/settings.h"
#include "settings/panels/setting_account.h"
#include "settings/panels/setting_cloud_save.h"
#include "settings/redemption.h"
#include "settings/settings_events.h"
#include "ui/base/delay.h"
#include "ui/dialogs/second_confirm_ui.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/feedback/open_link.h"
#include "wire/system_code.h"

namespace doorstep {
namespace {

using GameDataManager::MusicVolumes;
using GameDataManager::SoundVolumes;

// Whether a remote switch, a list of versions parted by "|", names this one.
bool NamesThisVersion(std::string_view versions) {
  // Whole items are compared: "1.2|1.3" names version 1.3 but not 1.3.1.
  return std::ranges::count(Split(versions, '|'), Vals::Instance().app_version) > 0;
}

// Cuts the fraction off rather than rounding: 0.5 gives "50" and 0.999 gives "99".
std::string Percent(float volume) { return std::to_string(static_cast<int>(volume * 100)); }

// The group's keys are kept for the run; a reply that is not whole is only told.
void TakeGroupKeys(int result, const std::string& data) {
  if (!GameDataManager::GetQQGroupKeyAndNumber(result, data)) ShowTip(Tr("CommonTip_4"));
}

}  // namespace

// The two further names are the parts that OnPhysicsExitClick and SetApplyDataTip reach through
// Get.
REGISTER_COMPONENT(SettingUI, SettingAccount, SettingCloudSave);

// The path is looked up once, when the handler is attached. What Search finds is used without a
// test, so each path given here must exist in the panel with a Button on it.
void SettingUI::OnClick(std::string_view button, Action action) {
  GetObject().Search(button)->Get<Button>()->OnClick(this, std::move(action));
}

void SettingUI::ShowPart(std::string_view part, bool shown) {
  GetObject().Search(part)->SetActive(shown);
}

void SettingUI::OnCreate() {
  music_toggle_->OnChange(this, &SettingUI::OnMusicToggleClick);
  sound_toggle_->OnChange(this, &SettingUI::OnSoundToggleClick);
  vision_toggle_->OnChange(this, &SettingUI::OnVisionModeToggleClick);
  slider_music_->OnChange(this, &SettingUI::OnMusicVolChange);
  slider_sound_->OnChange(this, &SettingUI::OnSoundVolChange);
  OnClick("VisionView/Once", [this] { OnVisionMode(true); });
  OnClick("VisionView/Always", [this] { OnVisionMode(false); });
  OnClick("VisionView/Close", [this] { CloseVisionSelectButtonClick(); });

  OnClick("Entries/GiftCode", [this] { PlayClickSound(), reward_num_obj_->SetActive(true); });
  OnClick("CodeView/Close", [this] { OnCloseRewardNumClick(); });
  reward_btn_->OnClick(this, &SettingUI::OnClickCheckRewardNum);
  OnClick("Entries/Clear", [this] { ClearButtonClick(); });
  data_transfer_entry_->OnClick(this, &SettingUI::OnDataTransferBtnClick);
  OnClick("ClearView/Confirm", [this] { ClearDonwLoadFile(); });
  OnClick("ClearView/Cancel", [this] { clear_ui_obj_->SetActive(false); });

  // The address is copied into the returned action, which runs long after OnCreate has ended. It
  // is therefore the address as it stood when the panel was created.
  const auto link = [](std::string url) { return [url] { PlayClickSound(), OpenLink(url); }; };
  OnClick("Entries/Privacy", link(GameDataManager::GetPrivacyUrl()));
  OnClick("Entries/DouYin", link(*douyin_url_));
  OnClick("Entries/WeiBo", link(*weibo_url_));
  OnClick("Entries/OfficialAccount", [this] { OnCopyWXNumClick(); });
  OnClick("Entries/Group",
          [] { PlayClickSound(), ServerDataHelper::Instance()->OneKeyAddGroup(); });
  OnClick("Entries/Help", [this] { OnClickFQAButton(); });
  OnClick("Entries/PersonaliseAds", [this] { OnPeronalisedAdsClick(); });
  OnClick("Entries/TestSwitch", [this] { TestUISwitch(); });
}

void SettingUI::InitUI() {
  PlayClickSound();
  const Ref<SoundManager> sounds = SoundManager::Instance();
  // The managers store muting and the switches show sound, hence the negation. The quiet setters
  // keep the change handlers from running, which would play clicks and open the wide view's choice
  // merely because the panel was filled.
  music_toggle_->SetOnQuietly(!sounds->BgMute());
  sound_toggle_->SetOnQuietly(!sounds->InteractMute());
  vision_toggle_->SetOnQuietly(GameDataManager::VisionMode() != 0);
  // A stored volume below 0 stands for none chosen and becomes full volume; 0 is kept as a real
  // choice of silence.
  slider_music_->SetValueQuietly(MusicVolumes() < 0 ? 1 : MusicVolumes());
  slider_sound_->SetValueQuietly(SoundVolumes() < 0 ? 1 : SoundVolumes());
  // Called by hand because the sliders were set quietly. Besides writing the percentages, both
  // handlers store the value, so a volume of -1 is saved as 1 from here on.
  OnMusicVolChange();
  OnSoundVolChange();
  version_->SetContent(Tr("SettingUI_Version", Vals::Instance().app_version));
  ShowEntries();
}

void SettingUI::ShowEntries() {
  // A strict channel hides all four social entries. The douyin channel hides three of them and
  // keeps Entries/DouYin, provided that its address is filled in.
  const bool strict = HardcoreManager::IsHardcoreChannel();
  const bool community =
      !strict && Vals::Instance().cur_android_channel_type != AndroidChannelType::douyin;
  ShowPart("Entries/DouYin", !strict && !douyin_url_->empty());
  ShowPart("Entries/WeiBo", community && !weibo_url_->empty());
  ShowPart("Entries/OfficialAccount", community && !official_account_->empty());
  ShowPart("Entries/Group", community);
  ShowPart("Entries/Privacy", !GameDataManager::GetPrivacyUrl().empty());
  ShowPart("Entries/TestSwitch", Vals::Instance().debug_mod);

  GameConfigDao::Load("QQgroup", &TakeGroupKeys);
  GameConfigDao::Load("RewardVersionControl",
                      Bind(this, [this](int result, const std::string& data) {
                        // A failed request leaves the entry as it was; a successful one shows or
                        // hides it by the version list.
                        if (result == SystemCode::SUCCESS)
                          ShowPart("Entries/GiftCode", !NamesThisVersion(data));
                      }));
  // Shown also when the switch cannot be had: moving a game is what an unlucky player needs.
  GameConfigDao::Load(
      "DataTransferControl", Bind(this, [this](int result, const std::string& data) {
        // Hidden in one case only: the switch was fetched and its list names this version.
        data_transfer_entry_->SetActive(result != SystemCode::SUCCESS || !NamesThisVersion(data));
      }));
}

void SettingUI::OnDataTransferBtnClick() {
  PlayClickSound();
  DataTransferAttentionUI::Instance()->Init();
}

// One press closes one view, and the panel goes last. CloseConfirmation and CloseTopView do their
// closing while they are asked, so their order matters: the account's views are tried only if no
// confirmation was closed.
void SettingUI::OnPhysicsExitClick() {
  if (vision_select_obj_->ActiveSelf()) {
    CloseVisionSelectButtonClick();
  } else if (reward_num_obj_->ActiveSelf()) {
    OnCloseRewardNumClick();
  } else if (clear_ui_obj_->ActiveSelf()) {
    clear_ui_obj_->SetActive(false);
  } else if (!Get<SettingCloudSave>()->CloseConfirmation() &&
             !Get<SettingAccount>()->CloseTopView()) {
    OnCloseButtonClick();
  }
}

// Sound and view

void SettingUI::OnMusicToggleClick(bool is_on) {
  PlayClickSound();
  SoundManager::Instance()->SetBgMute(!is_on);
}

void SettingUI::OnSoundToggleClick(bool is_on) {
  // Played before the mute changes, so that switching the sound off is still heard.
  PlayClickSound();
  SoundManager::Instance()->SetInteractMute(!is_on);
  if (is_on) PlayClickSound();  // The first was still muted.
}

void SettingUI::OnMusicVolChange() {
  // Without a standing district nothing happens at all: the percentage, the stored value and the
  // playing sound stay as they are.
  if (!DistrictStands()) return;
  const float volume = slider_music_->GetValue();
  text_music_vol_->SetContent(Percent(volume));
  MusicVolumes.Set(volume);
  SoundManager::Instance()->SetLoopSoundsVolume(volume);
}

void SettingUI::OnSoundVolChange() {
  if (!DistrictStands()) return;
  const float volume = slider_sound_->GetValue();
  text_sound_vol_->SetContent(Percent(volume));
  SoundVolumes.Set(volume);
  SoundManager::Instance()->SetInteractSoundsVolume(volume);
  SoundManager::Instance()->SetMutexVolume(volume);
  // Emitted last, so that a listener reading SoundVolumes finds the new value.
  VolumesChanged().Emit();
}

// Switching on only opens the choice and leaves the mode alone until OnVisionMode. Switching off
// hides the choice, stores mode 0 and brings the camera back to its default size.
void SettingUI::OnVisionModeToggleClick(bool is_on) {
  PlayClickSound();
  vision_select_obj_->SetActive(is_on);
  if (is_on) return;  // The choice sets the mode.
  GameDataManager::SetVisionMode(0);
  CameraMoveController::Instance()->ChangeCameraSizeToDefault({}, 0.3f);
}

void SettingUI::OnVisionMode(bool this_run_only) {
  // Both modes are non-zero, so InitUI shows the switch as on for either.
  GameDataManager::SetVisionMode(this_run_only ? 2 : 1);
  vision_select_obj_->SetActive(false);
}

// Deliberately not the quiet setter: the change runs OnVisionModeToggleClick(false), which hides
// the view. Closing without a choice therefore turns the wide view off.
void SettingUI::CloseVisionSelectButtonClick() { vision_toggle_->SetOn(false); }

// Entries

void SettingUI::OnCloseRewardNumClick() {
  reward_input_field_->SetContent("");
  reward_num_obj_->SetActive(false);
  PlayClickSound();
}

void SettingUI::OnClickCheckRewardNum() {
  PlayClickSound();
  if (reward_input_field_->Content().empty()) {
    ShowTip(Tr("CommonTip_9"));
    return;
  }
  // The button's place on the screen is taken now, because the reply comes later and the rewards
  // fly out from there.
  RedeemCode(reward_input_field_->Content(),
             View::Current().WorldToScreen(reward_btn_->Position()));
}

void SettingUI::ClearButtonClick() {
  clear_ui_obj_->SetActive(true);
  // Only starts the measuring. The size arrives through ChangDownLoadFileSize, and until then the
  // view shows its earlier text.
  JavaClass(Java::kMainActivity).CallStatic("getDirSize");
}

void SettingUI::ChangDownLoadFileSize(const std::string& size) {
  download_file_size_->SetContent(Tr("估计释放储存空间: ") + size + " MB");
}

void SettingUI::ClearDonwLoadFile() {
  JavaClass(Java::kMainActivity).CallStatic("deleteDir");
  const auto report = [this] {
    clear_ui_obj_->SetActive(false);
    ShowTip(Tr("CommonTip_19"));
  };
  // The view closes and the tip shows 0.1 s after the call; no answer from the Android side is
  // awaited.
  DelayCallExtention::Delay(this, report, 0.1f);
}

void SettingUI::OnCopyWXNumClick() {
  Device::CopyToClipboard(*official_account_);
  ShowTip(Tr("CommonTip_12"));
}

void SettingUI::OnClickFQAButton() {
  FQADirectoryUI::Instance()->Init();
  Close();
}

void SettingUI::OnPeronalisedAdsClick() {
  // Read once, for both the button's label and the action, so that confirming does what the label
  // offered even if the setting changes meanwhile.
  const bool is_on = GameDataManager::IsPersonalizedAd();
  SecondConfirmUI_ScrollText::Instance()->InitUI(
      ConfirmMessageType::ConfirmCancel, Tr("PersonaliseAds_Title"), Tr("PersonaliseAds_Contents"),
      Tr(is_on ? "PersonaliseAds_CloseRecommend" : "PersonaliseAds_OpenRecommend"),
      Tr("Common_Cancel"), [is_on](bool confirmed) {
        if (!confirmed) return;
        GameDataManager::IsPersonalizedAd.Set(!is_on);
        LogLine(LogLevel::kInfo, is_on ? "RUV___关闭推荐" : "RUV___打开推荐");
      });
}

void SettingUI::TestUISwitch() {
  // Flipped before the event, so that listeners read the new state.
  Vals::Instance().debug_mod_is_show = !Vals::Instance().debug_mod_is_show;
  SettingsEvents::DebugControlsSwitched().Emit();
}

void SettingUI::SetApplyDataTip(std::string tip) {
  Get<SettingCloudSave>()->SetApplyDataTip(std::move(tip));
}

}  // namespace doorstep
