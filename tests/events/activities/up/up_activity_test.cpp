// The upgrade race in a running district: announced, running, paying each threshold once, and
// gone after its last day; the count of the instance that was found, and the saved counts.

#include <gmock/gmock.h>

#include "events/activities/calendar_fixture.h"
#include "events/activities/up/panels/up_activity_ui.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/base/json.h"
#include "save/values/activities.h"
#include "save/values/balances.h"
#include "ui/dialogs/normal_notice_ui.h"

namespace doorstep {
namespace {

// A race every fortnight, on its third to seventh days, announced a day ahead.
constexpr std::string_view kRaceRule = R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
  {"type": "Up", "levelLimit": 0, "firstDay": 2, "days": 5, "coming": 1}]})";
constexpr std::string_view kKey = "Up&2027-01-06 00:00:00&2027-01-10 23:59:59";

class UpActivityTest : public CalendarTest {
 protected:
  void ServeRace() {
    ServeFile("upActivity.json",
              R"({"levels": [5, 10, 20], "rewards": ["1-10", "1-20", "1-50&0-30"]})");
    Serve(kRaceRule);
  }

  static Ref<CloudActivityButton> RaceButton() {
    return MainUI::Instance()->GetCloudActivityButton(CloudActivityType::Up);
  }

  // The HUD's count beside the buttons, or "" while it is hidden.
  static std::string Schedule() {
    const Ref<Object> body = MainUI::Instance()->GetObject().Search("UpActivitySchedule/Body");
    if (!body->Active()) return "";
    return body->Search("Progress/Value")->Get<Text>()->Content();
  }

  static void Upgrade(int times) {
    for (int i = 0; i < times; ++i) CloudActivityManager::Instance()->AddUpNum();
  }

  static int Saved(std::string_view key) {
    return Json::Parse(GameDataManager::UpActivityAllNumsFlag()).Get(key, -1);
  }
};

TEST_F(UpActivityTest, AnnouncedGreyThenEachThresholdPaysOnceThenGone) {
  ServeRace();
  StartAt(DateTime(2027, 1, 5, 10));
  ASSERT_TRUE(RaceButton());
  EXPECT_FALSE(RaceButton()->IsUnlocked());
  Play("tap LeftTopMenu/CloudActivityButton/Icon");
  ASSERT_TRUE(NormalNoticeUI::InstanceIsActive());
  EXPECT_THAT(Find("NormalNoticeUI")->Search("Content")->Get<Text>()->Content(),
              testing::HasSubstr("13h59min"));
  UpActivityModel::ShowUpActivitySchedule(true);
  Upgrade(3);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "") << "nothing counts before the race";
  EXPECT_EQ(GameDataManager::UpActivityAllNumsFlag(), "");

  RestartAt(DateTime(2027, 1, 6, 10));
  ASSERT_TRUE(RaceButton()->IsUnlocked());
  UpActivityModel::ShowUpActivitySchedule(true);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "0/5");
  const int diamonds = GameDataManager::Diamond();
  Upgrade(4);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "4/5");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds);
  Upgrade(1);
  Play("wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 10) << "paid at once, with the panel still up";
  EXPECT_EQ(Schedule(), "5/10");
  EXPECT_EQ(Saved(kKey), 5);
  UpActivityModel::ShowUpActivitySchedule(false);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "");

  // The same race resumes; its panel opens on the threshold that the count climbs to.
  RestartAt(DateTime(2027, 1, 7, 10));
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 10) << "paid once";
  EXPECT_EQ(UpActivityModel::Instance()->CurrLevel(), 5);
  Play("tap LeftTopMenu/CloudActivityButton/Icon \n wait 2");
  ASSERT_TRUE(UpActivityUI::InstanceIsActive());
  const auto& units = UpActivityUI::Instance()->Units();
  ASSERT_EQ(units.size(), 3u);
  EXPECT_TRUE(units[0]->Reached());
  EXPECT_FALSE(units[1]->Reached());
  EXPECT_EQ(Find("UpActivityUI/Progress/Value")->Get<Text>()->Content(), "5/10");
  EXPECT_FALSE(UpActivityUI::Instance()->GetObject().Search("AllOK")->ActiveSelf());
  Play("tap UpActivityUI/Close");

  // Past the last threshold in one go: both pay together, the HUD lets go, and no more counts.
  UpActivityModel::Instance()->Add(15);
  Play("wait 1");
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 80);
  EXPECT_EQ(Saved(kKey), 20);
  UpActivityModel::ShowUpActivitySchedule(true);
  Upgrade(2);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "");
  EXPECT_EQ(Saved(kKey), 20);
  EXPECT_EQ(GameDataManager::Diamond(), diamonds + 80);

  // The next race starts from nothing; the old one's count stays beside it.
  RestartAt(DateTime(2027, 1, 11, 10));
  EXPECT_FALSE(RaceButton());
  RestartAt(DateTime(2027, 1, 20, 10));
  UpActivityModel::ShowUpActivitySchedule(true);
  Play("wait 1");
  EXPECT_EQ(Schedule(), "0/5");
  Upgrade(1);
  EXPECT_EQ(Saved("Up&2027-01-20 00:00:00&2027-01-24 23:59:59"), 1);
  EXPECT_EQ(Saved(kKey), 20);
}

// Opened on the last threshold, the list is scrolled to its end: the row at the top of the view is
// whole, not cut through its disc and its rewards.
TEST_F(UpActivityTest, TheTrackOpensOnWholeRows) {
  ServeRace();
  StartAt(DateTime(2027, 1, 6, 10));
  UpActivityModel::Instance()->Add(12);
  Play("wait 1 \n back \n wait 1");
  UpActivityUI::Instance()->OpenUI(UpActivityModel::Instance()->Info());
  Play("wait 1");
  const Rect view = Find("UpActivityUI/Units/Viewport")->Get<RectTransform>()->WorldRect();
  const auto& units = UpActivityUI::Instance()->Units();
  ASSERT_EQ(units.size(), 3u);
  const float tolerance = view.Height() * 0.01f;
  const Rect last = units.back()->GetObject().Get<RectTransform>()->WorldRect();
  EXPECT_GE(last.min.y, view.min.y - tolerance) << "the threshold climbed to is in view";
  for (const Ref<UpUnitUI>& unit : units) {
    const Rect row = unit->GetObject().Get<RectTransform>()->WorldRect();
    const bool cut = row.max.y > view.max.y + tolerance && row.min.y < view.max.y - tolerance;
    EXPECT_FALSE(cut) << "a row from " << row.min.y << " to " << row.max.y << " under a top at "
                      << view.max.y;
  }
}

// The calendar finds the first listed race; the count goes to it, though another was given to the
// model after it.
TEST_F(UpActivityTest, TheCountLandsOnTheRaceThatWasFound) {
  ServeRace();
  StartAt(DateTime(2027, 1, 6, 10));
  const Ref<CloudActivityManager> calendar = CloudActivityManager::Instance();
  CloudActivityInfo later =
      *calendar->FindActivity(CloudActivityType::Up, CloudActivityDateStatus::During, false);
  later.Key = "Up&later";
  calendar->InitActivity(later);
  Play("wait 2");
  ASSERT_TRUE(UpActivityModel::Instance()->HasThresholds());
  Upgrade(5);
  EXPECT_EQ(Saved(kKey), 5);
  EXPECT_EQ(Saved("Up&later"), -1);
}

}  // namespace
}  // namespace doorstep
