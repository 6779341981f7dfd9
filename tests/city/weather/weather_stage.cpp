/*
 * Puts a small weather scene into a running district and steers the game clock, so that a test can
 * have the day it needs. The constructor prepares the tables and the saved values, which must be
 * there before the district starts. AddWeather then builds the scene, resets the clock and keeps
 * references to the parts that tests look at. DayWith and DayCalling pick a day from the weather
 * table, SetDay moves the clock to it, and PassMidnight brings on the next.
 */
#include "city/weather/weather_stage.h"

#include "city/weather/panels/weather_tips_ui.h"
#include "core/camera/camera_move_controller.h"
#include "core/session/time_manager.h"
#include "platform/scene/template.h"
#include "support/test_tables.h"
#include "tables/weather.h"

namespace doorstep {
namespace {

constexpr const char* kStage = R"(
<Object name="WeatherStage">
  <Object name="DeliveryCenterManager" with="DeliveryCenterManager"/>
  <Object name="Weather" with="WeatherSystemManager"/>
  <Include path="Prefabs/Weather/Snow" name="HeavySnow"/>
  <ParticleSystem name="Sunshine" with="WeatherSystemElement" WeatherType="Sun"
                  sprites="Fx/Sparkle" loop="true" rate="2"/>
</Object>)";

}  // namespace

WeatherStageTest::WeatherStageTest() {
  options_.scene = "Scene3_new";
  options_.prefs = {{"bFirstEnterGame", 1},  {"GuideInfo", -1},         {"CurrentSceneID", 3},
                    {"GetMaxSceneIDKey", 3}, {"scene3open_zone_id", 7}, {"Sunset_CityGuide", 1}};
  const std::filesystem::path tables = tables_.Path();
  WriteTable(tables, TableId::DeliveryGoods,
             R"({id: 1, Name: "Facility_3_2_Name_PetCakeShop",
                 GoodsIcon: "Common/WeatherIcon/wm_tq_xx2"})");
  WriteTable(tables, TableId::Facility,
             AlteredRows(TableId::Facility, {{kCakeShop, R"({"DeliveryGoods": 1})"}}));
  // A kind 1 day in zone 7 can draw only 501: 503 belongs to zone 8, and 504 needs prosperity 99.
  // Drawn on day 23, 501 waits two days and lasts three, so it acts on days 25 to 27.
  WriteTable(tables, TableId::DeliveryEvent,
             R"({id: 501, Describe: "DeliveryEvent_1_Story", ZoneId: 7, BuffType: 1,
                 FacilityID: 10016, BuffPreTime: 2, BuffTime: 3, BuffValue: 40},
                {id: 502, Describe: "DeliveryEvent_4_Story", ZoneId: 7, BuffType: -1,
                 FacilityID: 10016, BuffPreTime: 1, BuffTime: 2, BuffValue: 25},
                {id: 503, Describe: "DeliveryEvent_1_Story", ZoneId: 8, BuffType: 1,
                 FacilityID: 10016, BuffTime: 3, BuffValue: 10},
                {id: 504, Describe: "DeliveryEvent_1_Story", ZoneId: 7, NeedProsperityLv: 99,
                 BuffType: 1, FacilityID: 10016, BuffTime: 3, BuffValue: 10})");
  options_.content.push_back(tables);
}

void WeatherStageTest::SetDay(int64_t total_day, int hour) {
  TimeData time = TimeManager::Instance().Time();
  time.month = total_day / GAME_DAYS_OF_MONTH;
  time.day = total_day % GAME_DAYS_OF_MONTH;
  time.hour = hour;
  time.minute = 0;
  TimeManager::Instance().SetTime(time);
}

// Days wrap onto rows by remainder: with ten rows, day 23 reads row 3. The result is the day, not
// the row. Some row must have this weather, or the search never ends, and `from` must not be
// negative.
int64_t WeatherStageTest::DayWith(EWeatherType weather, int64_t from) {
  while (WeatherPoReps().Item(static_cast<int>(from % WeatherPoReps().Count())).WeatherType() !=
         weather) {
    ++from;
  }
  return from;
}

int64_t WeatherStageTest::DayCalling(int event_kind, int64_t from) {
  while (WeatherPoReps().Item(static_cast<int>(from % WeatherPoReps().Count())).BuffType() !=
         event_kind) {
    ++from;
  }
  return from;
}

void WeatherStageTest::AddWeather(int64_t total_day) {
  const Ref<Object> stage = Template::FromXml(kStage, "weather").Instantiate();
  // Where the player looks, so that the snow falls in view.
  stage->SetPosition(CameraMoveController::Instance()->GetObject().Position() - Vec2(0, 6));
  for (int reset = 0; reset < 2; ++reset) {
    // The reset sets the clock from the saved game.
    SetDay(total_day);
    // Saved before the reset, which would otherwise bring back an earlier saved time and lose the
    // day just set.
    TimeManager::Instance().SaveCurrentTime();
    TimeManager::Instance().ResetTime(false);
    Play("wait 0.5");
  }
  ASSERT_EQ(TimeManager::Instance().GetTotalDayOfGame(), total_day);
  weather_ = WeatherSystemManager::Instance();
  ASSERT_TRUE(weather_ && weather_->HasInit());
  heavy_snow_ = stage->Search("HeavySnow")->Get<WeatherSystemElement>();
  sunshine_ = stage->Search("Sunshine")->Get<WeatherSystemElement>();
}

void WeatherStageTest::PassMidnight() {
  TimeData time = TimeManager::Instance().Time();
  time.hour = 23;
  time.minute = 59;
  TimeManager::Instance().SetTime(time);
  // Long enough for the clock to run through its last minute, so the change of day is announced as
  // in play.
  Play("wait 0.6");
}

// Counts the banners standing now, not those shown so far.
int WeatherStageTest::Banners() const {
  return static_cast<int>(FindAllOfType<WeatherTipsUI>().size());
}

}  // namespace doorstep
