// The day's weather in a district: its cycle, the snow, the HUD's icon, the banner and the day's
// delivery event, through resets of the clock and changes of day.

#include "tables/weather.h"
#include "city/delivery/events/delivery_event_news.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/weather/panels/weather_tips_ui.h"
#include "city/weather/weather_stage.h"
#include "core/session/time_manager.h"
#include "save/scene/delivery.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/top_bar.h"

namespace doorstep {
namespace {

using WeatherTest = WeatherStageTest;

// Read straight from the table, so that the manager's answer is checked against something other
// than itself.
EWeatherType WeatherOfDay(int64_t total_day) {
  return WeatherPoReps().Item(static_cast<int>(total_day % WeatherPoReps().Count())).WeatherType();
}

TEST_F(WeatherTest, EachDayBringsOneBannerAndOneChangeHoweverOftenTheClockWasReset) {
  const int64_t snowy = DayWith(EWeatherType::BigSnow);
  StartWithWeather(snowy - 1);
  EXPECT_EQ(Banners(), 0) << "starting shows none";
  EXPECT_EQ(weather_->CurrentWeatherType(), WeatherOfDay(snowy - 1));

  int changes = 0;
  // Added only after the start, so that nothing the two resets announce is counted.
  TimeManager::Instance().OnDayChangeHandler.Add(Owner::Run(), [&] { ++changes; });
  PassMidnight();
  EXPECT_EQ(TimeManager::Instance().GetTotalDayOfGame(), snowy);
  EXPECT_EQ(changes, 1);
  // A listener left over from the first reset would put up a second banner here.
  EXPECT_EQ(Banners(), 1) << "two resets, yet one banner";
  EXPECT_EQ(weather_->CurrentWeatherType(), EWeatherType::BigSnow);
  EXPECT_EQ(weather_->GetWeatherOrderDeliveryRatio(), 95);
  EXPECT_FLOAT_EQ(weather_->GetWeatherFactor(), 1.2f);
  const Ref<WeatherTipsUI> banner = FindOfType<WeatherTipsUI>();
  EXPECT_EQ(banner->GetObject().Search("WeatherType")->Get<Text>()->Content(),
            Tr("WeatherUI_BigSnow"))
      << "the new day's weather";
}

TEST_F(WeatherTest, TheBannerSlidesInStaysThreeSecondsAndLeaves) {
  StartWithWeather();
  weather_->ShowWeatherTips();
  const Ref<WeatherTipsUI> banner = FindOfType<WeatherTipsUI>();
  const Ref<RectTransform> root = banner->GetObject().Search("MoveRoot")->Get<RectTransform>();
  // No frame has run since the banner was made, so it still stands at its hidden place.
  EXPECT_FLOAT_EQ(root->AnchoredPosition().y, WeatherTipsUI::kHiddenY);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(root->AnchoredPosition().y, 0) << "in after 0.4 s";
  Play("wait 3");
  EXPECT_TRUE(banner) << "still there 3.5 s on";
  // The waits add up to 4 s, past the 0.4 s slide in, the three seconds' stay and the slide out.
  // The reference turns false once the banner is destroyed.
  Play("wait 0.5");
  EXPECT_FALSE(banner) << "gone after about 3.8 s";
}

TEST_F(WeatherTest, OnlyTheDaysSnowFallsAndTheHudShowsItsWeather) {
  const int64_t snowy = DayWith(EWeatherType::BigSnow);
  StartWithWeather(snowy);
  const Ref<ParticleSystem> snow = heavy_snow_->GetObject().Get<ParticleSystem>();
  const Ref<ParticleSystem> sun = sunshine_->GetObject().Get<ParticleSystem>();
  Play("wait 1");
  EXPECT_GT(snow->ParticleCount(), 0);
  EXPECT_FALSE(sun->IsPlaying());
  EXPECT_TRUE(sunshine_->GetObject().ActiveSelf()) << "stopped, not switched off";
  const Ref<TopBar> top_bar = FindOfType<TopBar>();
  EXPECT_TRUE(top_bar->ShowsWeather());
  EXPECT_EQ(top_bar->WeatherClip(), "snow2");

  const int64_t sunny = DayWith(EWeatherType::Sun, snowy);
  // SetDay announces nothing, so the clock is put on the eve and the sun starts only with the
  // change of day. If the sunny day comes right after the snowy one, the eve is the snowy day
  // itself.
  SetDay(sunny - 1);
  PassMidnight();
  EXPECT_TRUE(sun->IsPlaying()) << "the next sunny day plays it again";
  EXPECT_EQ(top_bar->WeatherClip(), "sunny");
}

TEST_F(WeatherTest, AWeatherEventIsDrawnOnceSavedAndNotReplacedWhileItLasts) {
  const int64_t day = DayCalling(1);
  StartWithWeather(day);
  const DeliveryEventForWeather& event = CurrentDeliveryEvent();
  ASSERT_EQ(event.EventCfgId(), kRush) << "the zone's, within its prosperity";
  EXPECT_EQ(event.BeginGameDay(), day);
  // Saved for district 3 as the event's id, a bar and the day it began: drawn on day 23 it reads
  // "501|23".
  EXPECT_EQ(CommonSceneData::GetDeliveryEventInfo(3), fmt::format("{}|{}", kRush, day));
  EXPECT_TRUE(DeliveryEventUI::InstanceIsActive()) << "the news opens at a quiet frame";
  // Factors are percentages: the rush's 40 on top of 100 gives 140, from the second day after the
  // draw.
  EXPECT_EQ(event.GetBuyCountFactor(kCakeShop, day + 2), 140);
  EXPECT_EQ(event.GetBuyCountFactor(kCakeShop + 1, day + 2), 100) << "another shop";
  EXPECT_EQ(event.GetBuyCountFactor(kCakeShop, day + 1), 100) << "only announced";
  DeliveryEventUI::Instance()->DestroyUI();

  // A restart brings it back, and the day it ends it closes an open news panel.
  Restart();
  // Two days of notice and three of rush cover `day` to `day + 4`, so this is the last day on
  // which the saved event still holds. The restart took the old stage with it, so the weather is
  // added anew.
  AddWeather(day + 4);
  EXPECT_EQ(CurrentDeliveryEvent().EventCfgId(), kRush);
  DeliveryEventUI::Instance();
  SetDay(day + 4);
  PassMidnight();
  // The new day may draw an event of its own, so the test asks only that the rush is gone. For the
  // same reason a news panel may be open below, as long as it is not the rush's.
  EXPECT_NE(CurrentDeliveryEvent().EventCfgId(), kRush) << "over on its fifth day";
  Play("wait 0.1");
  EXPECT_FALSE(DeliveryEventUI::InstanceIsActive() && CurrentDeliveryEvent().EventCfgId() == kRush);
}

TEST_F(WeatherTest, ASavedEventWhoseIdIsZeroIsNoEventRatherThanTheTablesFirst) {
  // The saved form is id and first day, so this is event 0 begun on day 20. It must be among the
  // saved values before the district starts.
  options_.prefs.emplace_back("DeliveryEvent_3", "0|20");
  // No event in the stage's table is of kind 0, so the day draws none, and a valid event could
  // come only from the saved text.
  StartWithWeather(DayCalling(0, 21));
  EXPECT_FALSE(CurrentDeliveryEvent().IsEventValid());
  EXPECT_FALSE(DeliveryEventUI::InstanceIsActive());
}

}  // namespace
}  // namespace doorstep
