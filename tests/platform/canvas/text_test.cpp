/*
 * Checks markup parsing, wrapping and fitting, the cache of shaped texts, right-to-left script,
 * translated keys and finally the drawn pixels. The markup test needs no engine and uses plain
 * strings, while the others run on the canvas fixture. Sizes can be worked out by hand, because
 * these Chinese characters are as wide as the font size and a line at size 40 is 50 high.
 */
#include "platform/canvas/text.h"

#include "platform/base/clock.h"
#include "platform/canvas/canvas_test.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rich_text.h"
#include "platform/canvas/shaped_text.h"
#include "platform/canvas/translator.h"
#include "platform/render/draw.h"

namespace doorstep {
namespace {

using TextTest = CanvasTest;

TEST(RichText, OnlyClosedColourAndBoldTagsAreMarkup) {
  // A tag that is never closed, a closer without an opener and a colour that does not parse all
  // stay as ordinary text.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>租<color=#FF0000>金</color></b> up", "租金 up"},
      {"1 < 2 & <i>so</i> <span size='9999'>", "1 < 2 & <i>so</i> <span size='9999'>"},
      {"<b>open", "<b>open"},
      {"a < <b>b</b></color>", "a < b</color>"},
      {"<color=#12>x</color>", "<color=#12>x</color>"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(ParseRichText(text).plain, plain);

  const char* line = "你<b>好<color=red>世界</color></b>!";
  EXPECT_EQ(VisibleLength(line), 5);
  EXPECT_EQ(VisiblePrefix(line, 1), "你");
  // A cut inside tags closes them again, innermost first, so that a prefix is valid markup too.
  EXPECT_EQ(VisiblePrefix(line, 3), "你<b>好<color=red>世</color></b>");
  EXPECT_EQ(VisiblePrefix(line, 9), line);
}

TEST_F(TextTest, WrapsAndGrowsThenShrinksAndAtLastOverflows) {
  Show(R"(<Column name="Box" anchor="top-left" width="200">
            <Text name="Free" fontSize="40" text="一二三四五"/>
          </Column>
          <Text name="Boxed" fontSize="40" size="200 50" text="一二三四五"/>
          <Text name="Word" fontSize="40" size="200 400" text="Refrigerator"/>)");
  EXPECT_EQ(Box("Box"), "0 0 200 50");
  // Five characters of 40 fill the width of 200, so the sixth starts a second line and the column
  // grows with it.
  The<Text>("Free")->SetContent("一二三四五六");
  EXPECT_EQ(Box("Box"), "0 0 200 100");

  const Ref<Text> boxed = The<Text>("Boxed");
  EXPECT_EQ(boxed->FittedFontSize(), 40);
  boxed->SetContent("一二三四五六七八");
  // Eight characters at 25 are exactly 200 wide and fit on one line.
  EXPECT_EQ(boxed->FittedFontSize(), 25);
  EXPECT_FALSE(boxed->Overflows());
  boxed->SetBestFit(false);
  EXPECT_TRUE(boxed->Overflows());
  boxed->SetBestFit(true);
  // Eighteen characters do not fit even at the smallest size that best fit will use.
  boxed->SetContent("一二三四五六七八九十一二三四五六七八");
  EXPECT_TRUE(boxed->Overflows());

  EXPECT_EQ(The<Text>("Word")->LineCount(), 1) << "it shrinks sooner than cut a word";
}

// The shaped texts' cache keeps what is asked for again and lets a text shown once go within two
// generations of ten minutes, however few texts came after it.
TEST_F(TextTest, TheShapedTextsCacheLetsAnOldTextGo) {
  const Typeface face{"Sans"};
  // A weak pointer does not keep the shape alive, so what happens to it is up to the cache.
  const std::weak_ptr<const ShapedText> once = ShapedText::Of("12,345 coins", face);
  const std::shared_ptr<const ShapedText> asked = ShapedText::Of("Rent", face);
  for (const char* next : {"12,346 coins", "12,347 coins"}) {
    Step(10 * 60 * Clock::kStepsPerSecond);
    EXPECT_EQ(ShapedText::Of("Rent", face), asked) << "asked for again: the same shape";
    ShapedText::Of(next, face);
  }
  EXPECT_TRUE(once.expired());
}

TEST_F(TextTest, ArabicIsJoinedAndReadsFromTheRight) {
  Show(R"(<Text name="Joined" text="سسسس"/><Text name="Alone" text="س"/>)");
  const Ref<Text> joined = The<Text>("Joined");
  // Letters that were not joined would be about 4 times as wide as one alone.
  EXPECT_LT(joined->PreferredWidth(), 3.6f * The<Text>("Alone")->PreferredWidth());
  EXPECT_GT(joined->CaretAt(0).min.x, joined->CaretAt(4).min.x);
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilCodeWritesOverIt) {
  InstallTranslator([](std::string_view key) { return "旧" + std::string(key); });
  Show(R"(<Text name="A" key="a" active="false"/><Text name="B" key="b"/>)");
  // Writing content cuts the tie to the key, so the refresh below changes A, even though it is
  // inactive, and leaves B alone.
  The<Text>("B")->SetContent("broken \xFF bytes");
  InstallTranslator([](std::string_view key) { return "new " + std::string(key); });
  RefreshTranslatedTexts();
  EXPECT_EQ(The<Text>("A")->Content(), "new a");
  EXPECT_EQ(The<Text>("B")->Content(), "broken \xFF bytes");
  EXPECT_GT(The("B")->Width(), 100);
}

TEST_F(TextTest, WhatIsDrawnObeysTagsFillsMasksAndGroups) {
  // A tenth of the reference size makes ten canvas units one pixel, so the 500 wide mask ends at x
  // = 50.
  Screen::SetSize(108, 192);
  Show(R"(<Image anchor="fill" color="#000000"/>
          <Text anchor="top-left" fontSize="400" color="#00FF00"
                text="█&lt;color=#FF0000&gt;█&lt;/color&gt;"/>
          <Mask anchor="left" size="500 200" with="CanvasGroup" alpha="0.5">
            <Image anchor="left" size="1000 200" color="#0000FF"/>
          </Mask>
          <Image anchor="bottom-left" size="400" color="#FFFFFF" fill="clockwise" amount="0.25"/>)");
  const Pixels shot = CaptureScreen();
  EXPECT_EQ(shot.At(20, 25), 0xFF00FF00);
  EXPECT_EQ(shot.At(60, 25), 0xFFFF0000);
  // Blue at half alpha over black gives about 128 in the lowest byte, and at x = 75 the mask has
  // cut it away.
  EXPECT_NEAR(shot.At(25, 96) & 0xFF, 128, 2);
  EXPECT_EQ(shot.At(75, 96), 0xFF000000);
  // A quarter turn clockwise fills the top right of the square, whose middle is at 20 172, and
  // leaves its top left black.
  EXPECT_EQ(shot.At(37, 155), 0xFFFFFFFF);
  EXPECT_EQ(shot.At(10, 162), 0xFF000000);
}

}  // namespace
}  // namespace doorstep
