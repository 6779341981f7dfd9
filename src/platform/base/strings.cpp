/*
 * Splits, trims, converts and encodes text, returning new strings. Whatever counts characters goes
 * through TakeCharacter, which takes one valid UTF-8 sequence or one bad byte, so lengths, padding
 * and substrings agree. Splitting, searching and trimming compare bytes instead. Base64 and hex
 * treat the string as raw bytes.
 */
#include "platform/base/strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace doorstep {
namespace {

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty; nothing when it is a stray byte.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < trailing) return std::nullopt;
  // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 trailing bytes. E2 82 AC
  // starts as 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x3FU >> trailing);
  for (const char byte : text.substr(0, trailing)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3FU);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses characters written longer than needed, such as C0 80 for zero, as well as surrogates
  // and codes beyond Unicode.
  if (code < kSmallest[trailing] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  // Trailing bytes go only on success. After a failure just the lead is gone and the next byte is
  // tried afresh, so a cut-off E2 82 counts as two characters.
  text.remove_prefix(trailing);
  return code;
}

// What is left of the text after its first `count` characters.
std::string_view Skip(std::string_view text, int count) {
  for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
  // Catches a text that ran out as well as a negative count, which never enters the loop.
  if (count != 0) throw std::out_of_range("substring outside its text");
  return text;
}

std::string ShiftLetters(std::string_view text, char from_a, char to_a) {
  std::string out(text);
  for (char& c : out) {
    if (c >= from_a && c < from_a + 26) c = static_cast<char>(c - from_a + to_a);
  }
  return out;
}

template <typename Number>
std::vector<Number> ParseEach(const std::vector<std::string>& pieces,
                              Number (*parse)(std::string_view)) {
  std::vector<Number> numbers(pieces.size());
  std::ranges::transform(pieces, numbers.begin(), parse);
  return numbers;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it yields the whole text as one piece.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::vector<int> SplitInts(std::string_view text, char separator) {
  return ParseEach(SplitNonEmpty(text, separator), ParseInt);
}

std::vector<float> SplitFloats(std::string_view text, char separator) {
  return ParseEach(SplitNonEmpty(text, separator), ParseFloat);
}

std::vector<int> SplitValidInts(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, separator)) {
    if (const std::optional<int> number = TryParseInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

std::string TrimStart(std::string_view text, std::string_view characters) {
  // When every character is trimmed the search gives npos, which substr would reject; the text's
  // size gives an empty result.
  return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
  // If nothing is to be kept, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::string Trim(std::string_view text, std::string_view characters) {
  return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` leaves the text as it is, since Split then returns it whole.
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string PadLeft(std::string_view text, int length, char fill) {
  // Width is counted in characters, and a text already long enough comes back uncut.
  return std::string(static_cast<size_t>(std::max(length - Utf8Length(text), 0)), fill)
      .append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

int Utf8Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) TakeCharacter(text);
  return length;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text).value_or(kReplacementCharacter);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t code : characters) {
    int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead takes the highest bits, then each trailing byte takes the next six. 0x20AC has two
    // trailing bytes and becomes E2, 82, AC.
    text += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return text;
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCharacter(text)) return false;
  }
  return true;
}

std::string Substring(std::string_view text, int start) { return std::string(Skip(text, start)); }

std::string Substring(std::string_view text, int start, int length) {
  text = Skip(text, start);
  // The inner Skip finds the bytes beyond the wanted part, and throws if fewer than `length`
  // characters are left.
  text.remove_suffix(Skip(text, length).size());
  return std::string(text);
}

std::string Truncate(std::string_view text, int length) {
  // Clamping keeps Substring from throwing: a negative length gives an empty text and a large one
  // gives all of it.
  return Substring(text, 0, std::clamp(length, 0, Utf8Length(text)));
}

std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<uint8_t>(byte);
    // `count` is how many low bits are still unwritten; older bits above them are masked off. The
    // byte 0x4D gives digit 19, T, and leaves two bits.
    for (count += 8; count >= 6; count -= 6) text += kBase64Digits[bits >> (count - 6) & 63];
  }
  // Leftover bits are filled up with zeros on the right: the two bits 01 of 0x4D become 16, Q, and
  // padding completes TQ==.
  if (count > 0) text += kBase64Digits[bits << (6 - count) & 63];
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
  static constexpr auto kValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kBase64Digits.size(); ++i) {
      values[static_cast<uint8_t>(kBase64Digits[i])] = static_cast<int8_t>(i);
    }
    return values;
  }();
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  int count = 0;
  size_t digits = 0;
  size_t padding = 0;
  for (const char c : text) {
    const int8_t value = kValues[static_cast<uint8_t>(c)];
    // A digit after padding falls through to the last branch and is refused, as it is neither '='
    // nor white space.
    if (value >= 0 && padding == 0) {
      ++digits;
      bits = bits << 6 | static_cast<uint32_t>(value);
      // A byte is written as soon as eight bits are waiting; the cast drops the older bits above
      // it.
      if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    } else if (c == '=') {
      ++padding;
    } else if (kWhiteSpace.find(c) == std::string_view::npos) {
      return std::nullopt;
    }
  }
  // White space is not counted, but missing padding is an error. Bits left over in the last digit
  // are ignored, so TR== reads the same as TQ==.
  if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
  return bytes;
}

std::string FromBase64(std::string_view text) {
  std::optional<std::string> bytes = TryFromBase64(text);
  if (!bytes) throw FormatError("not base64 text");
  return std::move(*bytes);
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const char byte : bytes) {
    // Without the cast, a byte from 0x80 up could be negative and index outside the digits.
    text += kDigits[static_cast<uint8_t>(byte) / 16U];
    text += kDigits[static_cast<uint8_t>(byte) % 16U];
  }
  return text;
}

std::optional<std::string> TryFromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t at = 0; at < text.size(); at += 2) {
    uint8_t byte = 0;
    const char* pair = text.data() + at;
    // Parsing stops at the first character that is not a hex digit, so checking the end refuses
    // pairs like "4g".
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace doorstep
