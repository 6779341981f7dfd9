// The calendar in a running district: the states of a window on the server's clock, the daily
// build, the saved keys across runs, and a district without a calendar.

#include <gmock/gmock.h>

#include "events/activities/calendar_fixture.h"
#include "platform/base/log.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "save/values/activities.h"
#include "shell/hud/main_ui.h"
#include "support/fake_server.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

TEST_F(CalendarTest, AnAnnouncedActivityIsGreyWithItsCountdownThenLiveThenGone) {
  Serve();
  StartAt(DateTime(2027, 1, 3, 23, 59, 0));
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  ASSERT_TRUE(calendar->HasFetchScheduleData());
  EXPECT_TRUE(calendar->ActivitiesList().empty()) << "nothing is announced before its day";
  EXPECT_FALSE(MusicButton());

  // Midnight passes while the game is away: the list is built again once, at the first frame.
  Play("away 120 \n wait 5");
  EXPECT_EQ(builds_, 1);
  ASSERT_TRUE(MusicButton());
  EXPECT_TRUE(Locked());
  EXPECT_EQ(TimeText(), "2d23h");
  EXPECT_FALSE(calendar->GetCurSignActivity() == nullptr);
  // The sign-in week's button stands first.
  Play("tap LeftTopMenu/CloudActivityButton[1]/Icon");
  EXPECT_EQ(Prefs::GetString("TestActivityTapped"), "locked");

  RestartAt(DateTime(2027, 1, 9, 23, 58, 0));
  ASSERT_TRUE(MusicButton());
  EXPECT_FALSE(Locked());
  EXPECT_EQ(TimeText(), "1min57s");
  Play("tap LeftTopMenu/CloudActivityButton[1]/Icon");
  EXPECT_EQ(Prefs::GetString("TestActivityTapped"),
            "MusicDay&2027-01-07 00:00:00&2027-01-09 23:59:59");
  Play("wait 10");
  EXPECT_EQ(TimeText(), "1min47s") << "the countdown moves";

  // Its last second already counts as over.
  int overdue = 0;
  CloudActivityManager::Instance()->RegisterOnOverdue(Owner::Run(), [&](CloudActivityType type) {
    overdue += type == CloudActivityType::MusicDay;
  });
  Play("away 106 \n wait 1");
  EXPECT_FALSE(MusicButton());
  EXPECT_EQ(overdue, 1);
  EXPECT_EQ(Prefs::GetString("TestActivityOver"),
            "MusicDay&2027-01-07 00:00:00&2027-01-09 23:59:59");
  EXPECT_EQ(CloudActivityManager::Instance()->FindActivity(CloudActivityType::MusicDay,
                                                           CloudActivityDateStatus::None, false),
            nullptr);
}

TEST_F(CalendarTest, TheSameWindowKeepsItsSavedKeyAndTheNextCycleChangesIt) {
  Serve();
  StartAt(DateTime(2027, 1, 5, 12));
  const std::string first = GameDataManager::CurSignKey();
  EXPECT_EQ(first, "SevenSign&2027-01-04 00:00:00&2027-01-10 23:59:59");

  RestartAt(DateTime(2027, 1, 8, 9));
  EXPECT_EQ(GameDataManager::CurSignKey(), first);

  RestartAt(DateTime(2027, 1, 19, 9));
  EXPECT_EQ(GameDataManager::CurSignKey(), "SevenSign&2027-01-18 00:00:00&2027-01-24 23:59:59");
}

// Without a calendar the district plays as before: no button, nothing said, no error. A server
// that answers everything so stands for one whose calendar alone is broken.
TEST_F(CalendarTest, AMissingOrBrokenCalendarShowsNothingAndLogsNoError) {
  int errors = 0;
  SetLogListener([&](LogLevel level, std::string_view) { errors += level >= LogLevel::kError; });
  FakeServer broken;
  const struct {
    std::string_view name;
    int status;
    std::string_view body;
  } cases[] = {
      {"no server", 0, ""},
      {"an error status", 500, ""},
      {"not JSON", 200, "<html>maintenance</html>"},
  };
  for (const auto& [name, status, body] : cases) {
    SCOPED_TRACE(name);
    options_.server = "none";
    if (status != 0) {
      broken.Answer(status, std::string(body));
      options_.server = broken.Url();
    }
    StartAt(DateTime(2027, 1, 8, 9));
    Play("wait 30");
    const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
    EXPECT_TRUE(calendar->ActivitiesList().empty());
    EXPECT_TRUE(calendar->WaitingForSchedule());
    EXPECT_FALSE(MusicButton());
    EXPECT_THAT(MainUI::Instance()->GetObject().Search("LeftTopMenu")->ChildCount(),
                testing::Ge(1));
  }
  SetLogListener(nullptr);
  EXPECT_EQ(errors, 0);
}

// One row that cannot be read no longer hides those after it.
TEST_F(CalendarTest, ABadRowIsLeftOutAndTheGoodOnesAreListed) {
  FakeServer server;
  server.Answer(200, R"({"activityList": [
    {"type": "MusicDay", "levelLimit": 0, "date": "2027-1-7~2027-1-9", "coming": 3},
    {"type": "MusicDay", "levelLimit": 0, "date": "2027-2-30~2027-3-2", "coming": 0},
    {"type": "SevenSign", "levelLimit": 0, "date": "2027-1-4~2027-1-10", "coming": 400},
    {"type": "SevenSign", "levelLimit": 0, "date": "2027-1-4~2027-1-10", "coming": 0}]})");
  options_.server = server.Url();
  StartAt(DateTime(2027, 1, 8, 9));
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  ASSERT_EQ(calendar->ActivitiesList().size(), 2u);
  EXPECT_TRUE(MusicButton());
  EXPECT_TRUE(calendar->GetCurSignActivity());
}

// Each button names its activity over the countdown (the tests' music day has no name), and the
// buttons head the left column: the flags that come and go below them move none of them, and a
// button that a later instance of its type replaces keeps its place.
TEST_F(CalendarTest, TheButtonsNameTheirActivityAndKeepTheirPlaceAsFlagsCome) {
  Serve();
  StartAt(DateTime(2027, 1, 8, 10));
  const Ref<CloudActivityButton> sign =
      MainUI::Instance()->GetCloudActivityButton(CloudActivityType::SevenSign);
  ASSERT_TRUE(sign);
  ASSERT_TRUE(MusicButton());
  const Ref<Object> sign_name = sign->GetObject().Search("Plate/Name");
  EXPECT_TRUE(IsShown(*sign_name));
  EXPECT_EQ(sign_name->Get<Text>()->Content(), Tr("ActivitySignUI_Title"));
  EXPECT_FALSE(MusicButton()->GetObject().Search("Plate/Name")->ActiveSelf());

  const auto where = [](const Ref<CloudActivityButton>& button) {
    return ScreenRectOf(*button->GetObject().Search("Icon"))->min;
  };
  const Vec2 sign_at = where(sign);
  const Vec2 music_at = where(MusicButton());
  for (const char* flag : {"LeftTopMenu/OfflinePool", "LeftTopMenu/TroubleFlag"}) {
    MainUI::Instance()->GetObject().Search(flag)->SetActive(true);
  }
  Play("wait 0.5");
  EXPECT_EQ(where(sign), sign_at);
  EXPECT_EQ(where(MusicButton()), music_at);

  // Handed over again, as each day's build does in an order of its own, the first button takes
  // its own place back rather than the column's end.
  const CloudActivityInfo week = sign->info();
  MainUI::Instance()->AddCloudActivityBtn(week);
  Play("wait 0.5");
  const Ref<CloudActivityButton> again =
      MainUI::Instance()->GetCloudActivityButton(CloudActivityType::SevenSign);
  ASSERT_TRUE(again);
  EXPECT_EQ(where(again), sign_at);
  EXPECT_EQ(where(MusicButton()), music_at);
}

}  // namespace
}  // namespace doorstep
