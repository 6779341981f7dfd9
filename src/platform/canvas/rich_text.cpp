/*
 * Splits marked-up text into tokens, each a tag or one whole UTF-8 character. Tokenize turns tags
 * without a partner back into characters, so ParseRichText, VisibleLength and VisiblePrefix agree
 * on what is a tag and can pop their stacks without checking them. Tokens are views into the
 * caller's text, which must outlive them.
 */
#include "platform/canvas/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace doorstep {
namespace {

// Laid out as 0xRRGGBBAA. Names match by exact case.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xC32B30FF},    {"green", 0x57AF0EFF}, {"blue", 0x3A8FD0FF},  {"yellow", 0xFFC93CFF},
    {"orange", 0xE8842AFF}, {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"grey", 0x7B7161FF}};

// A tag, or one character of the text.
struct Token {
  enum Kind { kCharacter, kOpen, kClose };

  std::string_view source;
  Kind kind = kCharacter;
  std::optional<uint32_t> rgba;
};

std::optional<uint32_t> ParseTagColor(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  for (const auto& [name, rgba] : kNamedColors) {
    if (value == name) return rgba;
  }
  // The size check leaves six or eight digits, so the number fits 32 bits and is never empty.
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t number = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return std::nullopt;
  // Six digits gain full opacity: #C32B30 becomes 0xC32B30FF.
  return value.size() == 7 ? number << 8 | 0xFF : number;
}

// `rest` must not be empty. A '<' that starts no known tag is taken as a plain character, and
// reading goes on right after it.
Token NextToken(std::string_view rest) {
  if (const size_t end = rest.front() == '<' ? rest.find('>') : rest.npos; end != rest.npos) {
    const std::string_view tag = rest.substr(0, end + 1);
    if (tag == "<b>") return {tag, Token::kOpen, {}};
    if (tag == "</b>" || tag == "</color>") return {tag, Token::kClose, {}};
    if (constexpr std::string_view kColor = "<color="; tag.starts_with(kColor)) {
      if (auto rgba = ParseTagColor(tag.substr(kColor.size(), end - kColor.size()))) {
        return {tag, Token::kOpen, rgba};
      }
    }
  }
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter stays in one
  // piece.
  size_t length = 1;
  while (length < rest.size() && (rest[length] & 0xC0) == 0x80) ++length;
  return {rest.substr(0, length), Token::kCharacter, {}};
}

std::string_view CloserOf(const Token& open) { return open.rgba ? "</color>" : "</b>"; }

// Tags that come out of this are properly nested; the others have become characters.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::vector<size_t> open;
  for (; !text.empty(); text.remove_prefix(tokens.back().source.size())) {
    Token token = NextToken(text);
    if (token.kind == Token::kOpen) open.push_back(tokens.size());
    if (token.kind == Token::kClose) {
      // Only the innermost open tag can be closed. In "<b>a<color=red>b</b></color>" the "</b>"
      // meets an open colour and becomes literal, and so in the end does "<b>"; the colour still
      // applies.
      if (!open.empty() && CloserOf(tokens[open.back()]) == token.source) {
        open.pop_back();
      } else {
        token.kind = Token::kCharacter;
      }
    }
    tokens.push_back(token);
  }
  for (size_t index : open) tokens[index].kind = Token::kCharacter;
  return tokens;
}

}  // namespace

RichTextRuns ParseRichText(std::string_view text) {
  if (text.find('<') == text.npos) return {std::string(text), {}};
  RichTextRuns result;
  std::vector<size_t> open;
  for (const Token& token : Tokenize(text)) {
    if (token.kind == Token::kCharacter) {
      result.plain += token.source;
    } else if (token.kind == Token::kOpen) {
      // Holds indices, as adding runs may move the earlier ones in memory.
      open.push_back(result.runs.size());
      result.runs.push_back({result.plain.size(), 0, token.rgba});
    } else {
      result.runs[open.back()].end = result.plain.size();
      open.pop_back();
    }
  }
  return result;
}

int VisibleLength(std::string_view text) {
  return static_cast<int>(std::ranges::count(Tokenize(text), Token::kCharacter, &Token::kind));
}

// Two characters of "<b>abc</b>" give "<b>ab</b>". A count of zero or less gives an empty string.
std::string VisiblePrefix(std::string_view text, int count) {
  std::string prefix;
  std::vector<std::string_view> closers;
  for (const Token& token : Tokenize(text)) {
    // Checked before the token is added, so a tag opening right after the last wanted character is
    // left out.
    if (count <= 0) break;
    prefix += token.source;
    if (token.kind == Token::kCharacter) --count;
    if (token.kind == Token::kOpen) closers.push_back(CloserOf(token));
    if (token.kind == Token::kClose) closers.pop_back();
  }
  for (; !closers.empty(); closers.pop_back()) prefix += closers.back();
  return prefix;
}

}  // namespace doorstep
