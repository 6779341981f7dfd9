// What the other features ask and tell of the settings panel, which is seldom open: the cloud save
// holds back while it is, and writes there how far a copy's apply has come; the phone tells it the
// size of a download. Each does nothing while the panel is shut.
#pragma once

#include <string>

namespace doorstep {

bool SettingsPanelOpen();
// The line under the cloud copy's buttons.
void ShowApplyStepInSettings(std::string text);
// As the phone tells it, in megabytes.
void ShowDownloadSizeInSettings(const std::string& megabytes);

}  // namespace doorstep
