/*
 * Runs small interface pieces on a test canvas: countdown bars, tips, effects, a notch-following
 * menu, texts and joined guide commands. A test shows a piece, lets time pass with RunFor or Step,
 * then reads what the piece has become, so the order of those calls matters. Where objects are
 * pooled, references are compared to see whether an object was reused or is still held.
 */
#include "core/language/language_ui_txt.h"
#include "platform/canvas/canvas_test.h"
#include "platform/canvas/rect_transform.h"
#include "shell/guide/guide_system.h"
#include "ui/feedback/common_cd_show.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/feedback/effect_obj_show.h"
#include "ui/screen/screen_adaptation.h"
#include "ui/widgets/count_down_text.h"
#include "ui/widgets/text_fitting.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, ACountdownHoldsThenRunsOutButStaysTaken) {
  const auto pool = CommonCdShowPool::Instance();
  const auto bar = pool->ShowAtPos({3, 4}, 10, 2, 12.5f);
  EXPECT_EQ(bar->GetObject().Search("Buff/Value")->Get<Text>()->Content(), "-12.5%");
  bar->AddPauseTime(4);
  RunFor(5);
  EXPECT_FLOAT_EQ(bar->GetRemainProgress(), 0.6f);
  // With 0.6 of the progress left, this call must not hold the bar for 20 more seconds: it has to
  // be gone 6.1 seconds later.
  bar->AddPauseTime(20);
  RunFor(6.1f);
  // Running out hides the bar but does not give it back. Until Release the pool has to hand out
  // another one, or two owners would share a bar.
  EXPECT_FALSE(bar->ActiveAndEnabled());
  EXPECT_NE(pool->ShowAtPos({0, 0}, 1), bar);
  bar->Release();
  EXPECT_EQ(pool->ShowAtPos({0, 0}, 1), bar);
}

TEST_F(WidgetsTest, TipsShownTogetherLieOneAboveAnother) {
  const auto body = [](const Ref<CommonTipsUI>& tip) {
    return tip->GetObject().Search("Body")->Get<RectTransform>()->WorldRect();
  };
  const auto older = ShowTip("Copied");
  RunFor(0.2f);
  const auto newer = ShowTip("You have logged out");
  RunFor(0.1f);
  EXPECT_FALSE(body(older).Overlaps(body(newer)));
  // The older tip is the higher one, so the newer has been placed beneath it.
  EXPECT_GT(body(older).min.y, body(newer).min.y);
  RunFor(4);
  // The place is only known to be free once the older tip has gone, hence an ASSERT before the
  // next tip is expected there.
  ASSERT_FALSE(older->Showing());
  EXPECT_EQ(ShowTip("Saved")->GetObject().LocalPosition(), Vec2(0, 650));
}

// A button tapped again and again says so once, where its tip belongs, not in a pile of copies.
TEST_F(WidgetsTest, TheSameTipAgainTakesThePlaceOfTheOneShowing) {
  const auto first = ShowTip("You have already used that code");
  const auto other = ShowTip("Copied");
  RunFor(0.2f);
  const auto again = ShowTip("You have already used that code");
  RunFor(0.1f);
  // Allows both ways of replacing a tip: the same object shown again, or a new object with the
  // first one hidden.
  EXPECT_FALSE(first->Showing() && first != again);
  EXPECT_TRUE(again->Showing());
  EXPECT_TRUE(other->Showing());
  EXPECT_EQ(again->GetObject().LocalPosition(), Vec2(0, 650));  // Where the first one stood.
  const auto body = [](const Ref<CommonTipsUI>& tip) {
    return tip->GetObject().Search("Body")->Get<RectTransform>()->WorldRect();
  };
  EXPECT_FALSE(body(again).Overlaps(body(other)));
}

TEST_F(WidgetsTest, AnEffectsTimerEndsWithItsShowing) {
  const auto effect = ShowEffect({0, 0}, "EffectClean", 1);
  effect->Release();
  // The second showing must get the same object, or a timer left over from the first could not be
  // noticed. That timer would end after 1 second, so the effect is checked at 2 seconds, and again
  // at 3.1, past its own 3.
  ASSERT_EQ(ShowEffect({0, 0}, "EffectClean", 3), effect);
  RunFor(2);
  EXPECT_TRUE(effect->ActiveAndEnabled());
  RunFor(1.1f);
  EXPECT_FALSE(effect->ActiveAndEnabled());

  // An unknown effect name gives an empty result and a fault that mentions the name.
  EXPECT_FALSE(ShowEffect({0, 0}, "EffectOfNothing"));
  ExpectFault("EffectOfNothing");
}

// The offset is taken from the original -10, not from the last position: notches of 0, 90 and 40
// give -10, -100 and -50. Each height is kept for three steps, yet the callback runs once per
// change, and the starting 0 counts as none.
TEST_F(WidgetsTest, AMenuFollowsTheNotchOnceForEachChange) {
  Show(R"(<Image name="Menu" with="SafeAreaContent" anchor="top" size="100" pos="0 -10"/>)");
  std::vector<float> strips;
  The<SafeAreaContent>("Menu")->callback = [&](float strip) { strips.push_back(strip); };
  for (int notch : {0, 90, 40}) {
    Screen::SetNotchHeight(notch);
    Step(3);
    EXPECT_EQ(The("Menu")->AnchoredPosition().y, -10 - notch);
  }
  EXPECT_THAT(strips, ElementsAre(90, 40));
}

TEST_F(WidgetsTest, ACountdownTextTicksOnlyWhileShown) {
  Show(R"(<Text name="Long" with="CountDownText"/><Text name="Short" with="CountDownText_Day"/>)");
  double seconds = 26 * 3600 + 5 * 60 + 7;
  for (const char* name : {"Long", "Short"}) {
    // The function reads seconds by reference, so later assignments change what the texts are
    // told.
    The<CountDownText>(name)->SetFunc([&] { return TimeSpan::FromSeconds(seconds); });
  }
  RunFor(1.1f);
  EXPECT_EQ(The<Text>("Short")->Content(), "1d2h");
  The("Long")->SetActive(false);
  seconds = 59;
  RunFor(2);
  // Hidden, the text keeps its old value though the source now says 59. Showing it again must
  // refresh it at once, as no frame runs before the next check.
  EXPECT_EQ(The<Text>("Long")->Content(), "26:05:07");
  The("Long")->SetActive(true);
  EXPECT_EQ(The<Text>("Long")->Content(), "00:00:59");
  EXPECT_EQ(TimeSpanToString(TimeSpan(100, 5, 7)), "100:05:07");
}

TEST_F(WidgetsTest, ATurnedTextTakesItsImageAlong) {
  Show(R"(<ImageFitterText name="Back">
            <Text name="Word" with="RotateText" text="Hello" size="50 300" rotateAngle="90"
                  languages="Chinese_CHS, English" imageFitter="Back"/>
          </ImageFitterText>)");
  Step();
  // A quarter turn swaps width and height, 50 by 300 becoming 300 by 50. The image named by
  // imageFitter then takes the text's preferred size plus 20 each way.
  EXPECT_EQ(The("Word")->Size(), Vec2(300, 50));
  EXPECT_EQ(The("Back")->Size(), The<Text>("Word")->PreferredSize() + 20.f);
}

TEST_F(WidgetsTest, JoinedCommandsStartTogetherAndAllMustFinish) {
  std::string log;
  std::vector<Action> finishers;
  const auto command = [&](std::string name) {
    // The name is copied into the callback because the parameter ends when this lambda returns,
    // while the command runs later.
    return std::make_shared<guide::CustomeCommand>(
        name, [&, name](const std::string& last, const std::string& next, Action go_next) {
          log += last + name + next + " ";
          // Only c finishes by itself. The others leave their go_next in finishers, a's at 0 and
          // b's at 1, for the test to call.
          name == "c" ? go_next() : finishers.push_back(go_next);
        });
  };
  GuideSystem::Instance()->Add(7, [&] {
    return guide::Flow().Add(command("a")).Join(command("b")).Add(command("c")).OnEnd([&] {
      log += "end";
    });
  });
  GuideSystem::Instance()->Begin(7);
  // b finishes first, but c must wait for a as well. Each log entry is previous, own and next
  // name: a writes "ab", b "abc" and c "bc".
  finishers.at(1)();
  Step(2);
  EXPECT_EQ(log, "ab abc ");
  finishers.at(0)();
  Step();
  EXPECT_EQ(log, "ab abc bc end");
}

}  // namespace
}  // namespace doorstep
