// The text forms that several saved values share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace doorstep::GameDataManager {

// "1=5&3=10". Pieces with no "=" are skipped; a bad number or a repeated key gives no map.
std::string ParseToString(const std::map<int, int>& map);
std::optional<std::map<int, int>> ParseToDictionary(std::string_view text);

// "4|7". Bad pieces are skipped; the empty text gives no list.
std::string ParseToString(const std::vector<int>& list);
std::optional<std::vector<int>> ParseToList(std::string_view text);

// "RRGGBB" or "RRGGBBAA", with or without "#". Anything else is logged and gives clear black.
Color GetColorFromHex(std::string_view text);

}  // namespace doorstep::GameDataManager
