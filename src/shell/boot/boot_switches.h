// The remote switches that the boot reads. A reply that cannot be understood counts as none.
#pragma once

#include <string>
#include <string_view>

namespace doorstep {

// These store the switch's values, or else the defaults.
void RequestRichManFrequency(int result, const std::string& data);
void RequestNUADSShowLevel(int result, const std::string& data);

enum class UpdateNeed { kNone, kOptional, kForced };

// The switch that says which versions are too old on this build's channel.
std::string UpdateSwitchName();
// What that switch's text means for a version, such as "1.0.0".
UpdateNeed FindUpdateNeed(std::string_view app_version, std::string_view switch_text);

}  // namespace doorstep
