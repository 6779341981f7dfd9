// `./check --shots`: an activity's button on the HUD in each of its states, in both languages:
// announced (grey, locked, the time to its start), running (the time to its end) beside another
// that is announced, and running with its red dot. Without DOORSTEP_SHOTS it is skipped.

#include "core/language/language_manager.h"
#include "events/activities/calendar_fixture.h"
#include "platform/base/strings.h"
#include "support/shot_language.h"

namespace doorstep {
namespace {

TEST_F(CalendarShotsTest, TheButtonInEachState) {
  Serve();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    prefix_ = Concat(ShotLanguage(language), "-CloudActivityButton-");
    StartAt(DateTime(2027, 1, 5, 10));
    ASSERT_TRUE(MusicButton());
    Shoot("Coming");
    RestartAt(DateTime(2027, 1, 8, 10));
    ASSERT_TRUE(MusicButton());
    ASSERT_TRUE(MainUI::Instance()->GetCloudActivityButton(CloudActivityType::None));
    Shoot("During");
    MusicButton()->SetRedPoint(true);
    Shoot("RedPoint");
    RestartAt(DateTime(2027, 1, 11, 10));
    options_.profile.clear();
  }
}

}  // namespace
}  // namespace doorstep
