#include "core/language/hardcore_manager.h"

#include <regex>

#include "core/vals.h"
#include "platform/base/strings.h"

namespace doorstep::HardcoreManager {

bool IsHardcoreChannel() {
  return Vals::Instance().cur_android_channel_type == AndroidChannelType::xiaomi;
}

std::string RemoveHardCoreChannelBanWord(std::string_view text) {
  if (!IsHardcoreChannel()) return std::string(text);
  // The pattern works on bytes, so an optional character needs a group.
  static const std::regex kTapHint("点击(左)?(下)?(角)?“.+?”");
  return std::regex_replace(Replace(text, "微信", ""), kTapHint, "联系客服");
}

}  // namespace doorstep::HardcoreManager
