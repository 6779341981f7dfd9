/*
 * Converts maps and lists of integers to and from the short texts kept in saves, and reads colours
 * from hex.
 */
#include "save/values/codecs.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace doorstep::GameDataManager {

std::string ParseToString(const std::map<int, int>& map) {
  std::vector<std::string> pairs;
  // std::map iterates by key, so {3:10, 1:5} is written "1=5&3=10".
  for (const auto& [key, value] : map) pairs.push_back(Concat(key, "=", value));
  return Join(pairs, '&');
}

std::optional<std::map<int, int>> ParseToDictionary(std::string_view text) {
  std::map<int, int> map;
  for (const std::string& piece : Split(text, '&')) {
    const size_t equals = piece.find('=');
    if (equals == std::string::npos) continue;
    const std::optional<int> key = TryParseInt(piece.substr(0, equals));
    const std::optional<int> value = TryParseInt(piece.substr(equals + 1));
    // emplace refuses a key already present, so "1=5&1=6" gives no map at all. The empty text
    // gives an empty map instead.
    if (!key || !value || !map.emplace(*key, *value).second) return std::nullopt;
  }
  return map;
}

std::string ParseToString(const std::vector<int>& list) { return Join(list, '|'); }

std::optional<std::vector<int>> ParseToList(std::string_view text) {
  // An empty list is written as the empty text, so it comes back as no list.
  if (text.empty()) return std::nullopt;
  return SplitValidInts(text, '|');
}

Color GetColorFromHex(std::string_view text) {
  const std::optional<Color> color = Color::Parse(Concat(Contains(text, "#") ? "" : "#", text));
  if (!color) LogError("颜色填写错误:16进制错误");
  return color.value_or(kClear);
}

}  // namespace doorstep::GameDataManager
