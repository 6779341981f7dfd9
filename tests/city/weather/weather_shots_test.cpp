// `./check --shots`: the weather's panels in Sunset Bay, which has weather for the pictures, in
// both languages: the forecast with an event, the banner of each weather, the news at each of its
// five lines, and the stock price chart's axis cells. Without DOORSTEP_SHOTS it is skipped.

#include <cstdlib>
#include <filesystem>

#include "city/delivery/events/panels/delivery_event_ui.h"
#include "city/weather/panels/chart_axis_items.h"
#include "city/weather/panels/weather_tips_ui.h"
#include "city/weather/weather_stage.h"
#include "core/language/language_manager.h"
#include "core/session/time_manager.h"
#include "platform/base/format.h"
#include "platform/scene/template.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

class WeatherShotsTest : public WeatherStageTest {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("DOORSTEP_SHOTS");
    if (!folder) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
    folder_ = fs::absolute(folder);
    fs::create_directories(folder_);
  }
  void Shoot(const std::string& language, const std::string& name) {
    Play(fmt::format("shot {}", (folder_ / fmt::format("{}-{}.png", language, name)).string()));
  }

  fs::path folder_;
};

TEST_F(WeatherShotsTest, ForecastBannersNewsAndChart) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    const std::string name = language == LanguageType::English ? "English" : "Chinese";
    options_.language = language;
    const int64_t day = DayCalling(1);
    StartWithWeather(day);

    // The news, line by line.
    DeliveryEventUI::Instance()->DestroyUI();
    Play("wait 0.2");
    DeliveryEventUI::Instance()->InitUI();
    Play("wait 0.4");
    Shoot(name, "DeliveryEventUI-0-on");
    for (int line = 1; line <= 5; ++line) {
      Play("wait-for DeliveryEventUI/ArrowObj 8");
      Shoot(name, fmt::format("DeliveryEventUI-{}", line));
      Play("tap DeliveryEventUI/Background");
    }
    Play("wait 1.5");

    // The forecast, on a day when the event is in effect.
    Play("tap MainUI/WeatherClock \n wait-for WeatherUI \n wait 0.5");
    Shoot(name, "WeatherUI");
    Play("tap WeatherUI/WeatherItemRoot/WeatherItem[2] \n wait 0.5");
    Shoot(name, "WeatherUI-event");
    Play("back \n wait 0.5");

    // A banner for each weather, at its day's change.
    for (const EWeatherType weather :
         {EWeatherType::Sun, EWeatherType::SmallSnow, EWeatherType::BigSnow}) {
      SetDay(DayWith(weather, day + 6) - 1);
      PassMidnight();
      Play("wait 0.2");
      if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
      Play("wait 0.4");
      Shoot(name, fmt::format("WeatherTipsUI-{}", EnumName(weather)));
      Play("wait 4");
      if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
    }

    // The chart's axes: four levels up the side and the past week along the bottom.
    const Ref<Object> chart = Template::FromXml(R"(
<Canvas order="100">
  <Column name="Chart" style="panel" anchor="center" size="960 760" pad="30" gap="18">
    <Column name="Levels" gap="90"/>
    <Row name="Days" gap="4" justify="center"/>
  </Column>
</Canvas>)")
                                  .Instantiate();
    for (int level = 3; level >= 0; --level) {
      Instantiate<ChartYAsixItem>(ChartYAsixItem::kTemplate, chart->Search("Levels"))
          ->InitItem(level);
    }
    for (int day_after = -6; day_after <= 0; ++day_after) {
      const auto cell =
          Instantiate<ChartXAsixItem>(ChartXAsixItem::kTemplate, chart->Search("Days"));
      cell->InitItem(TimeManager::Instance().GetWeekendDayOfGame(day_after), day_after,
                     WeatherSystemManager::GetWeatherConfig(day_after).WeatherType());
    }
    Play("wait 0.5");
    Shoot(name, "ChartAxis");
    chart->Destroy();

    // Heavy snow over the district.
    SetDay(DayWith(EWeatherType::BigSnow, day + 14));
    weather_->ChangeWeather();
    Play("wait 0.2");
    if (DeliveryEventUI::InstanceIsActive()) DeliveryEventUI::Instance()->DestroyUI();
    Play("wait 3");
    Shoot(name, "HeavySnow");
  }
}

}  // namespace
}  // namespace doorstep
