#include <optional>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "support/district_test.h"
#include "ui/feedback/common_tips_ui.h"
#include "ui/feedback/tip_lanes.h"

namespace doorstep {
namespace {

using TipsTest = DistrictTest;

Rect WorldRectOf(const Ref<Object>& object) { return object->Get<RectTransform>()->WorldRect(); }

// Each tip, frame by frame until it has gone, is read clear of the top bar and of a window's title:
// alone and over the settings, asked for where the title lies, and two at once.
TEST_F(TipsTest, ATipNeverCrossesTheTopBarOrAWindowsTitle) {
  Start();
  for (const bool over_settings : {false, true}) {
    if (over_settings) Play("tap MainUI/Settings \n wait-for SettingUI/GiftCode \n wait 0.5");
    const Rect top_bar = WorldRectOf(Find("MainUI/TopBar"));
    std::optional<Rect> title;
    if (over_settings) title = WorldRectOf(Find("SettingUI/TitleTab"));
    const std::vector tips{ShowTip("No such code"), ShowTip("Cloud save connected", 620)};
    for (int frame = 0; frame < 300 && (tips[0]->Showing() || tips[1]->Showing()); ++frame) {
      for (const Ref<CommonTipsUI>& tip : tips) {
        if (!tip->Showing()) continue;
        const Rect body = WorldRectOf(tip->GetObject().Search("Body"));
        EXPECT_FALSE(body.Overlaps(top_bar)) << frame;
        if (title) EXPECT_FALSE(body.Overlaps(*title)) << frame;
      }
      EXPECT_FALSE(WorldRectOf(tips[0]->GetObject().Search("Body"))
                       .Overlaps(WorldRectOf(tips[1]->GetObject().Search("Body"))));
      Play("wait 0.05");
    }
    EXPECT_FALSE(tips[0]->Showing() || tips[1]->Showing());
  }
}

// Three different tips at once over the gift code, as a code of several rewards gives: none of them
// hides what was typed.
TEST_F(TipsTest, StackedTipsNeverHideAFieldBeingTypedIn) {
  Start();
  Play(
      "tap MainUI/Settings \n wait-for SettingUI/GiftCode \n tap Entries/GiftCode \n"
      "tap CodeView/Code \n type WELCOME \n wait 0.5");
  const Rect field = WorldRectOf(Find("CodeView/Code"));
  const std::vector tips{ShowTip("+30 diamonds", 550), ShowTip("+500 coins", 550),
                         ShowTip("+2 ad skip tickets", 550)};
  for (int frame = 0; frame < 300 && tips[2]->Showing(); ++frame) {
    for (const Ref<CommonTipsUI>& tip : tips) {
      if (tip->Showing())
        EXPECT_FALSE(WorldRectOf(tip->GetObject().Search("Body")).Overlaps(field));
    }
    Play("wait 0.05");
  }
}

TEST(TipLaneTest, ATipGoesDownOnlyAsFarAsItMust) {
  const Rect reach{{-100, -40}, {100, 60}};
  const std::vector<Rect> bar_and_title{{{-540, 700}, {540, 960}}, {{-300, 400}, {300, 500}}};
  struct Case {
    float wanted;
    float lowest;
    float lane;
  };
  for (const auto [wanted, lowest, lane] : {
           Case{200, -900, 200},  // Clear already.
           Case{650, -900, 628},  // Under the bar, and over the title.
           Case{480, -900, 328},  // On the title: below it.
           Case{480, 350, 350},   // No lower than the screen allows.
       }) {
    EXPECT_FLOAT_EQ(TipLane(wanted, reach, bar_and_title, lowest), lane) << wanted;
  }
}

// Where (edge - top) + top rounds above the edge, the tip is pushed once, and not for ever.
TEST(TipLaneTest, RoundingNeverHoldsATipUnderOneRectangle) {
  for (float edge = 100.1f; edge < 2000; edge += 0.37f) {
    const float top = 50.3f;
    const volatile float lane = edge - top;
    if (lane + top <= edge) continue;
    const Rect reach{{-100, top - 90}, {100, top}};
    const std::vector<Rect> above{{{-540, edge + 12}, {540, edge + 200}}};  // 12: the gap
    EXPECT_FLOAT_EQ(TipLane(lane + 1, reach, above, -2000), lane);
    return;
  }
  GTEST_SKIP() << "no such rounding in the range";
}

}  // namespace
}  // namespace doorstep
