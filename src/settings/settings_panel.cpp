/*
 * Passes text on to the panel's single instance; the panel counts as open while that instance
 * exists, which is checked anew on each call.
 */
#include "settings/settings_panel.h"

#include <utility>

#include "settings/panels/setting_ui.h"

namespace doorstep {

bool SettingsPanelOpen() { return !SettingUI::InstanceIsNull(); }

void ShowApplyStepInSettings(std::string text) {
  if (SettingsPanelOpen()) SettingUI::Instance()->SetApplyDataTip(std::move(text));
}

void ShowDownloadSizeInSettings(const std::string& megabytes) {
  if (SettingsPanelOpen()) SettingUI::Instance()->ChangDownLoadFileSize(megabytes);
}

}  // namespace doorstep
