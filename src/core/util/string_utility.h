#pragma once

#include <string_view>

namespace doorstep::StringUtility {

constexpr bool IsNotEmpty(std::string_view text) { return !text.empty(); }

// White space around the address is allowed.
bool IsEmail(std::string_view text);

}  // namespace doorstep::StringUtility
