// The delivery news on television: five lines, each typed out and taken on by a tap.

#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/delivery/events/delivery_event_news.h"
#include "city/weather/weather_stage.h"
#include "notices/no_net_ui.h"
#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using Step = DeliveryEventUI::PlayStep;

class DeliveryEventUITest : public WeatherStageTest {
 protected:
  static Ref<DeliveryEventUI> News() { return DeliveryEventUI::Instance(); }
  static std::string Line() {
    return News()->GetObject().Search("ContentTxt")->Get<Text>()->Content();
  }
  static bool ArrowShown() { return News()->GetObject().Search("ArrowObj")->ActiveSelf(); }
  // Waits for the line to be typed out, then taps.
  void TapOn() { Play("wait-for DeliveryEventUI/ArrowObj 6 \n tap DeliveryEventUI/Background"); }
  // Until the set is on and the greeting begins.
  void WaitForWelcome() {
    for (int frame = 0; frame < 120 && News()->CurStep() != Step::Welcome; ++frame)
      Play("wait 0.02");
    ASSERT_EQ(News()->CurStep(), Step::Welcome);
  }
};

TEST_F(DeliveryEventUITest, FiveLinesATapEachThenTheSetSwitchesOff) {
  StartWithWeather(DayCalling(1));
  ASSERT_TRUE(DeliveryEventUI::InstanceIsActive()) << "opened at the first quiet frame";
  const DeliveryEventForWeather& event = CurrentDeliveryEvent();
  EXPECT_EQ(News()->GetObject().Search("GoodsAnim")->Get<SkeletonGraphic>()->SkinName(), "sp_ss")
      << "a rise";

  // Watched again from the set's switching on.
  News()->DestroyUI();
  Play("wait 0.1");
  News()->InitUI();
  WaitForWelcome();
  // A tap while the line is typed does nothing.
  EXPECT_FALSE(News()->CanClickBackground());
  Play("tap DeliveryEventUI/Background");
  EXPECT_EQ(News()->CurStep(), Step::Welcome);
  EXPECT_FALSE(ArrowShown());

  struct Spoken {
    Step step;
    std::string text;
  };
  for (const Spoken& line :
       std::initializer_list<Spoken>{{Step::brief, event.GetEventBriefStr()},
                                     {Step::Detail, event.GetEventDetailStr()},
                                     {Step::Detail_Format, event.GetEventDetailFormatStr()},
                                     {Step::End, Tr("EventFormat_End")}}) {
    TapOn();
    EXPECT_EQ(News()->CurStep(), line.step);
    Play("wait-for DeliveryEventUI/ArrowObj 6");
    EXPECT_EQ(Line(), line.text);
  }
  EXPECT_NE(event.GetEventDetailStr(), "");
  EXPECT_TRUE(News()->GetObject().Search("UpTrendObj")->ActiveSelf());
  TapOn();
  EXPECT_EQ(News()->CurStep(), Step::TC);
  Play("wait 1");
  EXPECT_TRUE(DeliveryEventUI::InstanceIsNull()) << "closed when the set is off";
}

// The news talks beside the HUD, whose districts button stays in sight.
TEST_F(DeliveryEventUITest, TheSpeechLeavesTheDistrictsButtonInSight) {
  StartWithWeather(DayCalling(1));
  WaitForWelcome();
  Play("wait-for DeliveryEventUI/ArrowObj 6");
  const std::optional<Rect> districts = ScreenRectOf(*Find("MainUI/Districts"));
  ASSERT_TRUE(districts);
  for (const char* part : {"DeliveryEventUI/Speech", "DeliveryEventUI/ArrowObj"}) {
    const std::optional<Rect> shown = ScreenRectOf(*Find(part));
    ASSERT_TRUE(shown) << part;
    EXPECT_FALSE(shown->Overlaps(*districts)) << part;
  }
}

// A script that taps the HUD after a restart first closes what the start put up over it: here the
// news and, opened above it, the no-network notice.
TEST_F(DeliveryEventUITest, SettlingClosesTheNewsAndTheNoticeBeforeTheScriptTaps) {
  StartWithWeather(DayCalling(1));
  NoNetUI::Instance()->InitUI();
  ASSERT_TRUE(DeliveryEventUI::InstanceIsActive());
  EXPECT_THAT(FailureOf("tap MainUI/Districts"), testing::HasSubstr("covered"));
  Play("settle 60 \n tap MainUI/Districts \n wait-for ChangeSceneUI 5");
  EXPECT_TRUE(DeliveryEventUI::InstanceIsNull());
  EXPECT_FALSE(NoNetUI::InstanceIsActive());
}

// The news may come at any game hour, after a round has settled: a look steps past it.
TEST_F(DeliveryEventUITest, ALookThatTheNewsInterruptsStepsPastIt) {
  StartWithWeather(DayCalling(1));
  ASSERT_TRUE(DeliveryEventUI::InstanceIsActive());
  Play("look RichManHome");
  EXPECT_TRUE(DeliveryEventUI::InstanceIsNull());
}

TEST_F(DeliveryEventUITest, ALineIsTypedAtAPaceOfItsLength) {
  StartWithWeather(DayCalling(1));
  // Watched from the set's switching on.
  News()->DestroyUI();
  Play("wait 0.1");
  News()->InitUI();
  WaitForWelcome();
  const float seconds = DeliveryEventUI::kSecondsPerCharacter * Utf8Length(Tr("EventFormat_Start"));
  Play(fmt::format("wait {}", seconds - 0.2f));
  EXPECT_FALSE(News()->CanClickBackground()) << "still typing";
  Play("wait 0.25");
  EXPECT_TRUE(News()->CanClickBackground());
  EXPECT_TRUE(ArrowShown());
}

TEST_F(DeliveryEventUITest, AFallShowsItsSkinAndTheDownTrend) {
  StartWithWeather(DayCalling(-1));
  ASSERT_EQ(CurrentDeliveryEvent().EventCfgId(), kLull);
  EXPECT_EQ(News()->GetObject().Search("GoodsAnim")->Get<SkeletonGraphic>()->SkinName(), "sp_xj");
  WaitForWelcome();
  TapOn();
  TapOn();
  EXPECT_EQ(News()->CurStep(), Step::Detail);
  EXPECT_TRUE(News()->GetObject().Search("DownTrendObj")->ActiveSelf());
  EXPECT_FALSE(News()->GetObject().Search("UpTrendObj")->ActiveSelf());
}

TEST_F(DeliveryEventUITest, InArabicALineShowsWholeAndATapWaitsASecond) {
  options_.language = LanguageType::Arabic;
  StartWithWeather(DayCalling(1));
  WaitForWelcome();
  EXPECT_EQ(Line(), Tr("EventFormat_Start"));
  EXPECT_FALSE(News()->CanClickBackground());
  Play("wait 1.1");
  EXPECT_TRUE(News()->CanClickBackground());
}

}  // namespace
}  // namespace doorstep
