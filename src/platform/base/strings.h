// Everyday work on UTF-8 text. Lengths and positions count characters, not bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/format.h"

namespace doorstep {

// Split keeps empty pieces: "a||b" gives three and "" gives one. SplitNonEmpty drops them.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

// The numbers of a list such as "4|7". Empty pieces are skipped and any other bad piece throws.
std::vector<int> SplitInts(std::string_view text, char separator);
std::vector<float> SplitFloats(std::string_view text, char separator);
// The same, but every piece that is not an integer is skipped.
std::vector<int> SplitValidInts(std::string_view text, char separator);

// Joins texts, numbers or enumerators: Join(ids, "|").
template <typename Range>
std::string Join(const Range& items, FormatArg separator) {
  std::string out;
  bool first = true;
  for (const auto& item : items) {
    if (!first) separator.AppendTo(out);
    FormatArg(item).AppendTo(out);
    first = false;
  }
  return out;
}

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
std::string Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
std::string PadLeft(std::string_view text, int length, char fill = ' ');

// These change the letters A to Z only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// A byte that is no part of a valid character counts as one character and decodes as U+FFFD.
int Utf8Length(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

// These throw std::out_of_range when the range is not inside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
// At most the first `length` characters.
std::string Truncate(std::string_view text, int length);

// Bytes travel in std::string. Base64 is the standard alphabet with padding; white space in it is
// ignored. Hex is written in lower case and read in either.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> TryFromBase64(std::string_view text);
std::string FromBase64(std::string_view text);  // throws FormatError
std::string ToHex(std::string_view bytes);
std::optional<std::string> TryFromHex(std::string_view text);

}  // namespace doorstep
