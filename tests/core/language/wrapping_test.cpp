#include <cctype>
#include <string>
#include <string_view>

#include "core/language/language_manager.h"
#include "platform/base/strings.h"
#include "platform/canvas/shaped_text.h"
#include "support/engine_test.h"
#include "tables/language.h"

namespace doorstep {
namespace {

using WrappingTest = EngineTest;

// Characters read on a line: what is left once spaces and marks such as "。" are taken away.
int Readable(std::string_view line) {
  static const std::u32string kMarks =
      U" \u00A0\u3000。，、！？：；…—～“”‘’（）《》「」.,!?:;'\"()-";
  int count = 0;
  for (size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) c = c << 6 | (line[at + i] & 0x3F);
    count += kMarks.find(c) == std::u32string::npos;
    at += length;
  }
  return count;
}

// The last line of a paragraph of `text` wrapped at `ems` that holds less than two characters,
// or "". One is allowed when the word before it would not fit on that line with it.
std::string LoneEnding(std::string_view text, std::string_view font, float ems) {
  for (const std::string& paragraph : Split(text, '\n')) {
    const ShapedText shaped(paragraph, {.families = font}, ems);
    const int last = shaped.LineCount() - 1;
    if (last == 0 || Readable(shaped.Line(last)) >= 2) continue;
    // The word before, or the last two characters, such as "八，" or "九".
    const std::string before = TrimEnd(shaped.Line(last - 1));
    size_t from = before.size();
    if (from > 0 && std::isalnum(static_cast<unsigned char>(before.back()))) {
      while (from > 0 && std::isalnum(static_cast<unsigned char>(before[from - 1]))) --from;
    } else {
      for (int characters = 0; characters < 2 && from > 0; ++characters) {
        while (from > 0 && (before[--from] & 0xC0) == 0x80) {
        }
      }
    }
    const std::string word(before.substr(from));
    const std::string together = Concat(word, shaped.Line(last));
    if (ShapedText(together, {.families = font}, ShapedText::kNoWrap).Size({.font_size = 1}).x >
        ems) {
      continue;
    }
    return std::string(shaped.Line(last));
  }
  return "";
}

TEST_F(WrappingTest, ALastLineKeepsTwoCharactersAndTheTextItsWords) {
  const std::string font = LanguageManager::Instance().GetFont(LanguageType::Chinese_CHS);
  const ShapedText shaped("一二三四五六七八九十。", {.families = font}, 9.2f);
  ASSERT_EQ(shaped.LineCount(), 2);
  EXPECT_EQ(std::string(shaped.Line(0)) + std::string(shaped.Line(1)), "一二三四五六七八九十。");
  EXPECT_EQ(shaped.Line(1), "九十。");
  EXPECT_EQ(ShapedText("一二三四五六七八九十", {.families = font}, 9.2f).Line(1), "九十");
  EXPECT_EQ(ShapedText("一二三四五六七八，九。", {.families = font}, 9.2f).Line(1), "八，九。");

  // A word alone takes the word before it, unless the two do not fit on a line.
  const std::string english = LanguageManager::Instance().GetFont(LanguageType::English);
  const std::string_view welcome = "Sign the contract, and welcome our new neighbour!";
  float ems = 8;
  while (ShapedText(welcome, {.families = english}, ems).LineCount() > 2) ems += 0.5f;
  const ShapedText two_lines(welcome, {.families = english}, ems);
  EXPECT_NE(two_lines.Line(1), "neighbour!") << "at " << ems << " ems";
  EXPECT_LE(two_lines.Size({}).x, ems * 40 + 0.5f);
  const std::string_view tight = "a neighbourliness";
  const float whole =
      ShapedText(tight, {.families = english}, ShapedText::kNoWrap).Size({.font_size = 1}).x;
  const ShapedText narrow(tight, {.families = english}, whole - 0.5f);
  ASSERT_EQ(narrow.LineCount(), 2);
  EXPECT_EQ(narrow.Line(1), "neighbourliness");
}

// Every Chinese text of the game, at the widths of a narrow label up to a wide dialog.
TEST_F(WrappingTest, NoChineseTextEndsOnOneCharacterAlone) {
  LanguageManager& languages = LanguageManager::Instance();
  const std::string font = languages.GetFont(LanguageType::Chinese_CHS);
  int wrapped = 0;
  for (const LanguageRow row : LanguageCHSReps()) {
    const std::string text = languages.GetContentByLanguageKey(row.Id(), LanguageType::Chinese_CHS);
    // Placeholders are filled in first, and that text is another.
    if (Readable(text) < 6 || Contains(text, "{")) continue;
    for (float ems = 4; ems <= 26; ems += 1.5f) {
      EXPECT_EQ(LoneEnding(text, font, ems), "") << row.Id() << " at " << ems << " ems: " << text;
      ++wrapped;
    }
  }
  EXPECT_GT(wrapped, 1000);
}

}  // namespace
}  // namespace doorstep
