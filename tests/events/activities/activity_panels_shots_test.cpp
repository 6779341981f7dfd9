// `./check --shots`: the sign-in week's cards in each of their five states, the upgrade race's
// panel on its track and what it pays, and the HUD's count of the race and bar of the upgrade
// track beside an upgrade panel, in both languages. Without DOORSTEP_SHOTS it is skipped.

#include "core/language/language_manager.h"
#include "economy/offline/panels/offline_ui.h"
#include "events/activities/calendar_fixture.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/sign/panels/activity_sign_ui.h"
#include "events/activities/up/panels/up_activity_ui.h"
#include "events/activities/up/up_activity_model.h"
#include "platform/base/strings.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

// The sign-in week from 4 January, the music day (whose test owner hangs the hooks) from the 7th
// and a race from the 6th, every fortnight.
constexpr std::string_view kShotsRule = R"({"epoch": "2027-01-04", "cycleDays": 14, "slots": [
  {"type": "SevenSign", "levelLimit": 0, "firstDay": 0, "days": 7, "coming": 0},
  {"type": "MusicDay", "levelLimit": 0, "firstDay": 3, "days": 3, "coming": 0},
  {"type": "Up", "levelLimit": 0, "firstDay": 2, "days": 5, "coming": 1}]})";

class ActivityPanelsShotsTest : public CalendarShotsTest {
 protected:
  void SetUp() override {
    CalendarShotsTest::SetUp();
    if (IsSkipped()) return;
    ServeFile("upActivity.json", R"({"levels": [5, 15, 30, 50], "rewards": ["0-30&1-10", "1-20",
                                     "0-120&9-1", "1-100"]})");
    Serve(kShotsRule);
  }

  // A start after a while away puts the offline panel up first, and the sign-in week greets.
  void CollectOffline() {
    if (OfflineUI::InstanceIsActive()) Play("tap OfflineUI/Collect \n wait 2");
    if (ActivitySignUI::InstanceIsActive()) Play("tap ActivitySignUI/Close \n wait 1");
  }
};

TEST_F(ActivityPanelsShotsTest, TheSignInCardsTheRacesTrackAndTheHudsCounts) {
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    options_.prefs = ATenantInTheFirstRoom();
    prefix_ = Concat(ShotLanguage(language), "-");
    // Day 4: signed, made up, to make up, to sign today, and later days.
    StartAt(DateTime(2027, 1, 7, 10));
    CollectOffline();
    ActivityManager::SignFlag.Set(0b101);
    ActivitySignUI::Instance()->Open(*CloudActivityManager::Instance()->GetCurSignActivity());
    Shoot("ActivitySignUI-Day4");
    // The last day with the make-ups spent: missed days, and the last day waiting.
    RestartAt(DateTime(2027, 1, 10, 10));
    CollectOffline();
    ActivityManager::SignFlag.Set(0b011011);
    ActivityManager::UsedRepairCount.Set(3);
    ActivitySignUI::Instance()->Open(*CloudActivityManager::Instance()->GetCurSignActivity());
    Shoot("ActivitySignUI-LastDay");
    ActivitySignUI::Instance()->Close();

    // The race's track, opened on the threshold that the count climbs to.
    RestartAt(DateTime(2027, 1, 8, 10));
    CollectOffline();
    // The two thresholds crossed pay at once, under a heading that says so.
    UpActivityModel::Instance()->Add(17);
    Shoot("UpActivityReward");
    Play("back \n wait 1");
    UpActivityUI::Instance()->OpenUI(UpActivityModel::Instance()->Info());
    Shoot("UpActivityUI");
    UpActivityUI::Instance()->Close();
    Play("wait 1");
    // Both counts on the HUD while an upgrade panel is open.
    UpActivityModel::ShowUpActivitySchedule(true);
    CloudActivityManager::Instance()->AddUpNum();
    Shoot("UpActivitySchedule");
    UpActivityModel::ShowUpActivitySchedule(false);
    RestartAt(DateTime(2027, 1, 25, 10));
    options_.profile.clear();
  }
}

}  // namespace
}  // namespace doorstep
