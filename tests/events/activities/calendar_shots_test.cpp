// `./check --shots`: an activity's button on the HUD in each of its states, in both languages:
// announced (grey, locked, the time to its start), running (the time to its end) beside another
// that is announced, and running with its red dot. Without DOORSTEP_SHOTS it is skipped.

#include "core/language/language_manager.h"
#include "events/activities/calendar_fixture.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "support/shot_language.h"
#include "support/shots_folder.h"

namespace doorstep {
namespace {

class CalendarShotsTest : public CalendarTest {
 protected:
  void SetUp() override {
    folder_ = ShotsFolder();
    if (folder_.empty()) GTEST_SKIP() << "DOORSTEP_SHOTS names no folder";
  }

  void Shoot(const std::string& name) {
    Play(fmt::format("wait 1 \n shot {}", (folder_ / (name + ".png")).string()));
  }

  std::filesystem::path folder_;
};

TEST_F(CalendarShotsTest, TheButtonInEachState) {
  Serve();
  for (const LanguageType language : {LanguageType::Chinese_CHS, LanguageType::English}) {
    options_.language = language;
    const std::string prefix = Concat(ShotLanguage(language), "-CloudActivityButton-");
    StartAt(DateTime(2027, 1, 5, 10));
    ASSERT_TRUE(MusicButton());
    Shoot(prefix + "Coming");
    RestartAt(DateTime(2027, 1, 8, 10));
    ASSERT_TRUE(MusicButton());
    ASSERT_TRUE(MainUI::Instance()->GetCloudActivityButton(CloudActivityType::None));
    Shoot(prefix + "During");
    MusicButton()->SetRedPoint(true);
    Shoot(prefix + "RedPoint");
    RestartAt(DateTime(2027, 1, 11, 10));
    options_.profile.clear();
  }
}

}  // namespace
}  // namespace doorstep
