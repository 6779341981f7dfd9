/*
 * Shows a button from markup, works it with a finger that presses, slides and lets go, and then
 * checks its scale or the words that its handlers wrote down. The handlers append to one string,
 * so a single comparison covers both which events came and in what order.
 */
#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_test.h"
#include "ui/buttons/button_extension.h"
#include "ui/buttons/hold_button.h"
#include "ui/buttons/ui_click_animation.h"

namespace doorstep {
namespace {

using ButtonsTest = CanvasTest;

constexpr Vec2 kMiddle{540, 960};

TEST_F(ButtonsTest, AButtonHasOnePressAnimationAndAlwaysSpringsBack) {
  Show(R"(<RectTransform name="Cell" with="UIItemBase">
            <Button name="Buy" size="200" scale="2"/><Button with="NoClickAnimation"/>
          </RectTransform>)");
  const Ref<Button> buy = The<Button>("Buy");
  const auto scale = [&] { return buy->GetObject().LocalScale().x; };
  The("Cell")->SetActive(false);
  The("Cell")->SetActive(true);
  // Two buttons give one animation: the second opts out, and switching the cell off and on must
  // not add another to the first.
  EXPECT_EQ(canvas_->GetAllInChildren<UIClickAnimation>().size(), 1u);

  Press(kMiddle);
  EXPECT_FLOAT_EQ(scale(), 1.9f);
  // The finger leaves the button while still down, and the scale is back before the release.
  Slide(kMiddle, {0, 0}, 30);
  EXPECT_EQ(scale(), 2);
  Release({0, 0});

  Press(kMiddle);
  // Disabled in the middle of a press, the button must still spring back, and the next press must
  // not shrink it.
  buy->SetInteractable(false);
  Release(kMiddle);
  RunFor(0.1f);
  EXPECT_EQ(scale(), 2);
  Press(kMiddle);
  EXPECT_EQ(scale(), 2);
}

TEST_F(ButtonsTest, AHoldIsTimedInRealSeconds) {
  Show(R"(<Image name="Hold" size="200" with="HoldButton"/>)");
  std::string heard;
  The<HoldButton>("Hold")->on_hold_click = [&] { heard += "held "; };
  The<HoldButton>("Hold")->on_cancel_hold = [&] { heard += "cancelled "; };
  // At 60 frames a second, 24 frames are 0.4 real seconds but 4 scaled ones. A hold timed by the
  // scaled clock would take the short press for a long one.
  Clock::SetTimeScale(10);
  for (int frames : {24, 90}) Press(kMiddle), Step(frames), Release(kMiddle);
  EXPECT_EQ(heard, "cancelled held ");
}

TEST_F(ButtonsTest, ClicksDoubleClicksAndLongPressesAreToldApart) {
  Show(R"(<Image name="Pad" size="200" with="ButtonExtension"/>)");
  const Ref<ButtonExtension> pad = The<ButtonExtension>("Pad");
  std::string heard;
  int presses = 0;
  pad->on_click.Add(canvas_, [&] { heard += "click "; });
  pad->on_double_click.Add(canvas_, [&] { heard += "double "; });
  pad->on_press.Add(canvas_, [&] { ++presses; });
  // Three quick taps make one double click, with no click left over from the third. The pause ends
  // a series before the next begins.
  for (int taps : {1, 3}) {
    for (int i = 0; i < taps; ++i) Tap(kMiddle);
    RunFor(0.6f);
  }
  Press(kMiddle), RunFor(0.6f), Release(kMiddle), RunFor(0.6f);
  EXPECT_EQ(heard, "click double ");
  EXPECT_GT(presses, 1);
}

}  // namespace
}  // namespace doorstep
