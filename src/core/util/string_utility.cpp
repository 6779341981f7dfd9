#include "core/util/string_utility.h"

#include <regex>

namespace doorstep::StringUtility {

bool IsEmail(std::string_view text) {
  // No address is this long, and the matcher takes stack for every character.
  if (text.size() > 1024) return false;
  static const std::regex kAddress(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
  return std::regex_match(text.begin(), text.end(), kAddress);
}

}  // namespace doorstep::StringUtility
