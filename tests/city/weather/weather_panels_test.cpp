// The forecast, its day cells and the price chart's axis cells, opened by taps.

#include "city/delivery/events/delivery_event_news.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/weather/panels/chart_axis_items.h"
#include "city/weather/panels/weather_item.h"
#include "city/weather/panels/weather_ui.h"
#include "city/weather/weather_stage.h"
#include "core/session/time_manager.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using WeatherPanelsTest = WeatherStageTest;

// Reads the cells' visible text in the order of Days(), as it stands at the moment of the call, so
// it has to be called again after midnight.
std::vector<std::string> DayNames() {
  std::vector<std::string> names;
  for (const Ref<WeatherItem>& day : WeatherUI::Instance()->Days()) {
    names.push_back(day->GetObject().Search("WeekendDayText")->Get<Text>()->Content());
  }
  return names;
}

TEST_F(WeatherPanelsTest, TheForecastReadsTodayTomorrowThenWeekdaysAndFollowsTheDay) {
  StartWithWeather(DayCalling(0, 23));
  Play("tap MainUI/WeatherClock \n wait-for WeatherUI");
  // Weekday names begin at the third cell, so the expected one is worked out for two days on.
  const int64_t week_day = TimeManager::Instance().GetWeekendDayOfGame(2);
  ASSERT_EQ(DayNames().size(), 7u);
  EXPECT_EQ(DayNames()[0], Tr("WeatherUI_Today"));
  EXPECT_EQ(DayNames()[1], Tr("WeatherUI_Tomorrow"));
  EXPECT_EQ(DayNames()[2], WeatherSystemManager::GetWeekendLanguage(week_day, 2));
  EXPECT_NE(DayNames()[2], DayNames()[3]);
  EXPECT_TRUE(WeatherUI::Instance()->Days().front()->IsChosen()) << "today, at first";
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(WeatherUI::Instance()->Days()[day]->GetWeatherType(),
              WeatherSystemManager::GetWeatherConfig(day).WeatherType());
  }

  // Tomorrow chosen, then midnight: the same cell, now named today, and a new last day.
  const Ref<WeatherItem> tomorrow = WeatherUI::Instance()->Days()[1];
  Play("tap WeatherUI/WeatherItemRoot/WeatherItem[1]");
  EXPECT_EQ(WeatherUI::Instance()->Chosen(), tomorrow);
  const Ref<WeatherItem> today = WeatherUI::Instance()->Days()[0];
  PassMidnight();
  EXPECT_FALSE(today) << "yesterday's cell is gone";
  EXPECT_EQ(WeatherUI::Instance()->Days().size(), 7u);
  EXPECT_EQ(WeatherUI::Instance()->Chosen(), tomorrow);
  // Its offset drops from 1 to 0 while the object stays the same: the cell is moved up, not
  // rebuilt, which is why it can remain the chosen one. The cell added at the end then stands for
  // offset 6.
  EXPECT_EQ(tomorrow->GetDayAfter(), 0);
  EXPECT_EQ(DayNames()[0], Tr("WeatherUI_Today"));
  EXPECT_EQ(WeatherUI::Instance()->Days().back()->GetWeatherType(),
            WeatherSystemManager::GetWeatherConfig(6).WeatherType());

  // The back key closes it, and with it goes its hold on the day change.
  Play("back \n wait 0.5");
  EXPECT_TRUE(WeatherUI::InstanceIsNull());
  PassMidnight();
  EXPECT_TRUE(WeatherUI::InstanceIsNull()) << "nothing of it answers the next midnight";
}

TEST_F(WeatherPanelsTest, AnEventShowsItsTipOnlyOnTheDaysItIsInEffect) {
  const int64_t day = DayCalling(1);
  StartWithWeather(day);
  ASSERT_EQ(CurrentDeliveryEvent().EventCfgId(), kRush);
  // The event's own panel is taken down, and given a moment to go, before the clock is tapped.
  DeliveryEventUI::Instance()->DestroyUI();
  Play("wait 0.2 \n tap MainUI/WeatherClock \n wait-for WeatherUI");
  // One text object serves whichever day is chosen, so it is looked up once and read again after
  // each tap: hidden for today, shown for offset 2, hidden for offset 5.
  const Ref<Object> event_text = WeatherUI::Instance()->GetObject().Search("EventText");
  EXPECT_FALSE(event_text->ActiveSelf()) << "only announced today";
  Play("tap WeatherUI/WeatherItemRoot/WeatherItem[2]");
  EXPECT_TRUE(event_text->ActiveSelf()) << "in effect two days on";
  EXPECT_EQ(event_text->Get<Text>()->Content(),
            Tr("EventFormat_2", Tr("Facility_3_2_Name_PetCakeShop"), Tr("EventFormat_Up"), "40%"));
  Play("tap WeatherUI/WeatherItemRoot/WeatherItem[5]");
  EXPECT_FALSE(event_text->ActiveSelf()) << "over by five days on";
}

TEST_F(WeatherPanelsTest, TheChartsLevelsAndDaysTakeTheirLooks) {
  StartWithWeather(DayWith(EWeatherType::BigSnow));
  // A bare canvas stands in for the chart, so the axis cells can be made and read without opening
  // a panel.
  const Ref<Object> chart =
      Template::FromXml(R"(<Canvas><Column name="Axis" anchor="center" size="800 600"/></Canvas>)")
          .Instantiate();
  const Ref<Object> axis = chart->Search("Axis");
  std::vector<Ref<ChartYAsixItem>> levels;
  for (int level = 0; level < 4; ++level) {
    levels.push_back(Instantiate<ChartYAsixItem>(ChartYAsixItem::kTemplate, axis));
    // Levels count from 0 but their text keys from 1: level 0 reads YAsix1 and level 3 reads
    // YAsix4.
    levels.back()->InitItem(level);
  }
  const auto label = [&](int level) {
    return levels[level]->GetObject().Search("CurrentNum")->Get<Text>()->Content();
  };
  EXPECT_EQ(label(0), Tr("DeliveryCenterPurchaseUI_YAsix1"));
  EXPECT_EQ(label(3), Tr("DeliveryCenterPurchaseUI_YAsix4"));
  EXPECT_TRUE(levels[0]->GetObject().Search("DashLine")->ActiveSelf());
  EXPECT_FALSE(levels[0]->GetObject().Search("Line")->ActiveSelf());
  EXPECT_TRUE(levels[2]->GetObject().Search("Line")->ActiveSelf()) << "the usual level is solid";

  const Ref<ChartXAsixItem> today = Instantiate<ChartXAsixItem>(ChartXAsixItem::kTemplate, axis);
  // The 0 is the offset from today, for which the cell must show today's name in place of a
  // weekday, and its tip as well.
  today->InitItem(TimeManager::Instance().GetWeekendDayOfGame(0), 0, EWeatherType::BigSnow);
  EXPECT_EQ(today->GetObject().Search("WeekDayText")->Get<Text>()->Content(),
            Tr("WeatherUI_Today"));
  EXPECT_TRUE(today->GetObject().Search("TodayTipsObj")->ActiveSelf());
  Play("wait 0.1");
  // Built from the cell's world position, which is read only after a wait. Despite its name,
  // SetDotLocalPos is handed this world point; it must take the height, 2.5 above the cell, and
  // ignore the 3 across, leaving the dot at local x 0.
  const Vec2 high = today->GetObject().Position() + Vec2(3, 2.5f);
  today->SetDotLocalPos(high);
  Play("wait 0.1");
  EXPECT_NEAR(today->Dot()->Position().y, high.y, 0.01f) << "at the point's height";
  EXPECT_NEAR(today->Dot()->LocalPosition().x, 0, 0.01f) << "in its own column";
}

}  // namespace
}  // namespace doorstep
