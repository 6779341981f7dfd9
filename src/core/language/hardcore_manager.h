// One store reviews more strictly than the others, and forbids naming a rival's service. On its
// channel some features are hidden and some texts reworded.
#pragma once

#include <string>
#include <string_view>

namespace doorstep::HardcoreManager {

bool IsHardcoreChannel();

// On that channel, drops the service's name and turns a hint to tap its button into one to contact
// support. Elsewhere the text is unchanged.
std::string RemoveHardCoreChannelBanWord(std::string_view text);

}  // namespace doorstep::HardcoreManager
