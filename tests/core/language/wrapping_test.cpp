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

// How a paragraph of `text` ends when wrapped at `ems`: "" if it stays on one line.
std::string LoneEnding(std::string_view text, std::string_view font, float ems) {
  for (const std::string& paragraph : Split(text, '\n')) {
    const ShapedText shaped(paragraph, {.families = font}, ems);
    const int last = shaped.LineCount() - 1;
    if (last > 0 && Readable(shaped.Line(last)) < 2) return std::string(shaped.Line(last));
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
