// `./check --shots`: the weather's panels in Winter Valley, in both languages: the forecast with an
// event, the banner of each weather, the news at each of its five lines, the stock price chart's
// axis cells, and the valley under heavy snow. The news of a milk tea rush speaks of the shop's
// goods, which the test gives the valley's milk tea and noodle shops. Without DOORSTEP_SHOTS it is
// skipped.

#include <cstdlib>
#include <filesystem>

#include "city/delivery/events/delivery_event_news.h"
#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/weather/panels/chart_axis_items.h"
#include "city/weather/weather_system_manager.h"
#include "core/language/language_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"
#include "support/shots_folder.h"
#include "support/test_tables.h"
#include "tables/weather.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

constexpr int kMilkTea = 10020;
constexpr int kNoodles = 10021;

class WeatherShotsTest : public DistrictTest {
 protected:
  WeatherShotsTest() {
    options_.scene = "Scene4_new";
    WriteTable(tables_.Path(), TableId::DeliveryGoods,
               R"({id: 1, Name: "Common_Facility_MilkTea", GoodsIcon: "Emotion/qp_ncd"},
                  {id: 2, Name: "Common_Facility_Noodles", GoodsIcon: "Emotion/qp_lmd"})");
    WriteTable(tables_.Path(), TableId::Facility,
               AlteredRows(TableId::Facility, {{kMilkTea, R"({"DeliveryGoods": 1})"},
                                               {kNoodles, R"({"DeliveryGoods": 2})"}}));
    options_.content.push_back(tables_.Path());
  }
  void SetUp() override {
    folder_ = ShotsFolder();
    if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  }
  // Starts the valley at ten on that day of its clock.
  void StartOn(int64_t total_day, const std::string& language) {
    options_.prefs = {{"bFirstEnterGame", 1},
                      {"GuideInfo", -1},
                      {"CurrentSceneID", 4},
                      {"GetMaxSceneIDKey", 4},
                      {"scene4open_zone_id", 10},
                      {"WeatherDeliveryGuideInfo", 1},
                      {"OfflineTotalSecondscene4", std::to_string((total_day * 24 + 10) * 60)}};
    options_.profile = folder_ / ".profile" / ("weather-" + language);
    fs::remove_all(options_.profile);
    Start();
  }
  static int64_t DayCalling(int kind, int64_t from) {
    const int rows = WeatherPoReps().Count();
    while (WeatherPoReps().Item(static_cast<int>(from % rows)).BuffType() != kind) ++from;
    return from;
  }
  static int64_t DayWith(EWeatherType weather, int64_t from) {
    const int rows = WeatherPoReps().Count();
    while (WeatherPoReps().Item(static_cast<int>(from % rows)).WeatherType() != weather) ++from;
    return from;
  }
  static void SetClock(int64_t total_day, int hour, int minute) {
    TimeData time = TimeManager::Instance().Time();
    time.month = total_day / GAME_DAYS_OF_MONTH;
    time.day = total_day % GAME_DAYS_OF_MONTH;
    time.hour = hour;
    time.minute = minute;
    TimeManager::Instance().SetTime(time);
  }
  // A new day may bring news, which opens at the next quiet frame.
  void CloseNews() {
    Play("wait 0.3");
    if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
    Play("wait 0.3");
  }
  void Shoot(const std::string& language, const std::string& name) {
    Play(fmt::format("shot {}", (folder_ / fmt::format("{}-{}.png", language, name)).string()));
  }

  TemporaryFolder tables_;
  fs::path folder_;
};

TEST_F(WeatherShotsTest, ForecastBannersNewsAndChart) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = language == LanguageType::English ? "English" : "Chinese";
    options_.language = language;
    // A heavy snow's rush of milk tea or noodles, told as the valley opens.
    const int64_t day = DayCalling(1, 20);
    StartOn(day, name);
    Play("wait-for DeliveryEventUI 10 \n wait 0.4");
    ASSERT_TRUE(CurrentDeliveryEvent().IsEventValid());
    Shoot(name, "DeliveryEventUI-0-on");
    for (int line = 1; line <= 5; ++line) {
      Play("wait-for DeliveryEventUI/ArrowObj 8");
      Shoot(name, fmt::format("DeliveryEventUI-{}", line));
      Play("tap DeliveryEventUI/Background");
    }
    Play("wait-gone DeliveryEventUI 3");

    // The forecast, today and on a day of the event.
    Play("tap MainUI/WeatherClock \n wait-for WeatherUI \n wait 0.5");
    Shoot(name, "WeatherUI");
    Play("tap WeatherUI/WeatherItemRoot/WeatherItem[2] \n wait 0.5");
    Shoot(name, "WeatherUI-event");
    Play("back \n wait 0.5");

    // A banner for each weather, at its day's change.
    for (const EWeatherType weather :
         {EWeatherType::Sun, EWeatherType::SmallSnow, EWeatherType::BigSnow}) {
      SetClock(DayWith(weather, day + 8) - 1, 23, 59);
      Play("wait 0.7");
      CloseNews();
      Shoot(name, fmt::format("WeatherTipsUI-{}", EnumName(weather)));
      Play("wait 4");
    }

    // The chart's axes: four levels up the side and the past week along the bottom, each day's
    // dot on its weather's level, as the purchase panel puts them.
    const Ref<Object> chart = Template::FromXml(R"(
<Canvas order="100">
  <Column name="Chart" style="panel" anchor="center" size="960 760" pad="30" gap="18">
    <Column name="Levels" gap="90"/>
    <Row name="Days" gap="4" justify="center"/>
  </Column>
</Canvas>)")
                                  .Instantiate();
    std::vector<Ref<ChartYAsixItem>> levels(4);
    for (int level = 3; level >= 0; --level) {
      levels[level] =
          Instantiate<ChartYAsixItem>(ChartYAsixItem::kTemplate, chart->Search("Levels"));
      levels[level]->InitItem(level);
    }
    std::vector<Ref<ChartXAsixItem>> days;
    for (int day_after = -6; day_after <= 0; ++day_after) {
      days.push_back(Instantiate<ChartXAsixItem>(ChartXAsixItem::kTemplate, chart->Search("Days")));
      days.back()->InitItem(TimeManager::Instance().GetWeekendDayOfGame(day_after), day_after,
                            WeatherSystemManager::GetWeatherConfig(day_after).WeatherType());
    }
    Play("wait 0.2");
    for (const Ref<ChartXAsixItem>& cell : days) {
      const int level = cell->CurWeatherType() == EWeatherType::BigSnow     ? 3
                        : cell->CurWeatherType() == EWeatherType::SmallSnow ? 1
                                                                            : 0;
      cell->SetDotLocalPos(levels[level]->GetObject().Position());
    }
    Play("wait 0.5");
    Shoot(name, "ChartAxis");
    chart->Destroy();

    // The valley under heavy snow.
    SetClock(DayWith(EWeatherType::BigSnow, day + 14), 11, 0);
    WeatherSystemManager::Instance()->ChangeWeather();
    CloseNews();
    Play("wait 4");
    Shoot(name, "HeavySnow");
  }
}

}  // namespace
}  // namespace doorstep
