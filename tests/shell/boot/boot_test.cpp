/*
 * Starts the game through its login scene and checks what may hold it there: consent, an update
 * notice, a server that gives no usable answer or a damaged save. A small table test first covers
 * the version comparison on its own; the rest run the whole game against a fake server. Prefs,
 * server address and profile files must be in place before the launch, which the first Play does
 * itself where a test has no Start.
 */
#include <fstream>

#include "core/session/game_manager.h"
#include "core/session/time_manager.h"
#include "core/vals.h"
#include "platform/android/device.h"
#include "platform/base/clock.h"
#include "platform/net/http.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "save/values/daily.h"
#include "save/values/tutorial.h"
#include "shell/boot/boot_switches.h"
#include "support/fake_server.h"
#include "support/play_test.h"

namespace doorstep {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

std::string UpdateSwitch(std::string_view forced, std::string_view newest, int ban = 0) {
  return fmt::format(R"({{"ban": {}, "forcedVersion": "{}", "newestVersion": "{}"}})", ban, forced,
                     newest);
}

TEST(UpdateNeedTest, ComparesNumbersAndIgnoresWhatItCannotRead) {
  using enum UpdateNeed;
  const std::pair<std::string, UpdateNeed> cases[] = {{UpdateSwitch("1.9.0", "1.9.0"), kNone},
                                                      {UpdateSwitch("1.9.0.0", "1.9"), kNone},
                                                      {UpdateSwitch("1.2", "1.10"), kOptional},
                                                      {UpdateSwitch("1.9.0.1", "2.0"), kForced},
                                                      {UpdateSwitch("2.0", "2.0", 1), kNone},
                                                      {UpdateSwitch("2.x", "2.0"), kNone},
                                                      {R"({"ban": 0, "forcedVersion": 2})", kNone},
                                                      {"[]", kNone},
                                                      {"", kNone}};
  for (const auto& [text, need] : cases) EXPECT_EQ(FindUpdateNeed("1.9.0", text), need) << text;
}

class BootTest : public PlayTest {
 protected:
  // Assigns the whole pref list, so anything a test added to it earlier is lost.
  void HaveConsented() { options_.prefs = {{"PrivacyStatementAndUserAgree", 1}}; }
  void ServeEverySwitchAs(std::string text) {
    server_.Reply(0, std::move(text));
    options_.server = server_.Url();
  }

  FakeServer server_;
};

TEST_F(BootTest, NothingLoadsBeforeConsentAndOnlyTheBarDelaysItAfter) {
  Play("tap PrivacyUI/UserAgree \n tap PrivacyUI/Privacy");
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre(EndsWith("/content/pages/agreement.html"),
                                                EndsWith("/content/pages/privacy.html")));
  // With the toggle still off this tap has to fail; the same tap succeeds below once the toggle is
  // on.
  FailureOf("tap PrivacyUI/EnterGame");
  Play("wait 3 \n tap PrivacyUI/AgreeToggle \n tap PrivacyUI/EnterGame");
  const double agreed = Clock::RealNow();
  Play("wait-gone LoginUI");
  // Real time from the accepting tap until the login panel is gone: 1.0 to 1.4 seconds pass.
  EXPECT_NEAR(Clock::RealNow() - agreed, 1.2, 0.2);
  Play("wait 0.2");
  EXPECT_EQ(TimeManager::Instance().Time().GetTimeStr(), "09:00");
  EXPECT_EQ(GameManager::Instance()->GetCoin(), 300);
}

TEST_F(BootTest, RefusingConsentQuits) {
  Play("back \n tap PrivacyUI/Refuse");
  EXPECT_TRUE(Engine::QuitRequested());
  EXPECT_EQ(GameDataManager::PrivacyStatementAndUserAgree(), 0);
}

TEST_F(BootTest, OneStoreWantsAReminderInPlaceOfADisabledButton) {
  options_.scene = "";
  Start();
  // Set after Start and before Login loads, so that the login scene finds this channel when it
  // opens. Here the enter button can be tapped without the toggle, but it brings up a notice and
  // stores no consent.
  Vals::Instance().cur_android_channel_type = AndroidChannelType::douyin;
  SceneManager::Load("Login");
  Play(R"(tap PrivacyUI/EnterGame
          tap NormalNoticeUI/Confirm
          expect pref PrivacyStatementAndUserAgree = 0
          tap PrivacyUI/AgreeToggle
          tap PrivacyUI/EnterGame
          wait-gone LoginUI)");
}

TEST_F(BootTest, ABadServerNeverStopsIt) {
  const auto expect_playable = [&] {
    Start();
    Play("wait-for NoNetUI \n back \n wait-gone NoNetUI 1");
    const int64_t before = TimeManager::Instance().GetTotalTimeOfGame();
    Play("wait 2");
    EXPECT_GT(TimeManager::Instance().GetTotalTimeOfGame(), before);
    // The prefs below seed this level with 3, so reading 8 shows that the stored value does not
    // survive a failed fetch.
    EXPECT_EQ(GameDataManager::NUAdsShowLevel_MissionUI(), 8);
  };
  // The comic and the tutorial would keep the notice waiting.
  options_.prefs = {{"PrivacyStatementAndUserAgree", 1},
                    {"NUAdsShowLevel_MissionUI", 3},
                    {"WatchCartoon", 1},
                    {"GuideInfo", -1}};
  options_.server = kDeadServer;
  expect_playable();
  for (const char* text : {"", "{\"MissionUI\": \"x\"", "{\"MissionUI\": 1}"}) {
    ServeEverySwitchAs(text);
    expect_playable();
  }
  // The address still points at the fake server from the loop above. The answer has a success
  // status, but its body is no JSON, and the bytes FF and FE cannot occur in UTF-8.
  server_.Answer(200, "<html>\xff\xfe");
  expect_playable();
}

TEST_F(BootTest, AnOptionalUpdateCanBeDeclined) {
  HaveConsented();
  // The game's own version has to lie from 1.0.0 up to but not including 1.1.0 for this to be
  // optional; a version raised to 1.1.0 would bring no notice.
  ServeEverySwitchAs(UpdateSwitch("1.0.0", "1.1.0"));
  Play("wait 5 \n tap NewVesionTipUI/No \n wait-gone LoginUI");
  const auto asks_time = [](const HttpRequest& each) { return each.url.ends_with("getTime"); };
  EXPECT_EQ(std::ranges::count_if(server_.Requests(), asks_time), 1) << "before the clock's reset";
}

TEST_F(BootTest, AForcedUpdateHolds) {
  HaveConsented();
  ServeEverySwitchAs(UpdateSwitch("1.1.0", "1.1.0"));
  options_.scene = "";
  Start();
  Vals::Instance().update_pages["Web"] = "https://doorstep.example/get";
  SceneManager::Load("Login");
  // The second tap proves that neither the first one, the back key nor ten seconds removed the
  // notice; each tap opens the page, hence two addresses.
  Play("tap NewVesionForceTipUI/Yes \n back \n wait 10 \n tap NewVesionForceTipUI/Yes");
  EXPECT_EQ(Device::OpenedUrls().size(), 2u);
  EXPECT_EQ(SceneManager::ActiveScene(), "Login");
}

TEST_F(BootTest, ThePlayerIsToldOfADamagedSave) {
  HaveConsented();
  // The junk must be on disk before Play launches the game and reads the profile.
  std::ofstream(options_.profile / "prefs.db") << std::string(5000, 'x');
  Play("wait-gone LoginUI \n wait-for NormalNoticeUI 1 \n print ui");
  EXPECT_THAT(TakePrinted(), testing::HasSubstr("存档已损坏"));
}

}  // namespace
}  // namespace doorstep
