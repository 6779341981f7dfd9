/*
 * Exercises the platform's account, device, analytics, gallery and Java calls inside the test
 * engine. A test makes its calls, then lets Step run frames so that waiting answers arrive, and
 * checks what was heard or what stands in the profile's folders. Ids are compared across engine
 * restarts, so there the profile folder is the one thing that two runs share.
 */
#include "platform/android/account_sdk.h"
#include "platform/android/analytics.h"
#include "platform/android/device.h"
#include "platform/android/gallery.h"
#include "platform/android/java.h"
#include "platform/base/assets.h"
#include "platform/storage/profile.h"
#include "support/engine_test.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class StandInsTest : public EngineTest {
 protected:
  // Unseeded, so that an id can only come out the same by having been kept.
  std::pair<std::string, int64_t> IdsOfRunOn(const fs::path& profile) {
    EngineOptions options = TestEngineOptions();
    options.profile_dir = profile;
    options.seed.reset();
    Restart(options);
    // Stays at -1 unless the login answers, which the check for a positive id would then show.
    int64_t uid = -1;
    AccountSdk::Init();
    AccountSdk::Login([&](int, const PlatformAccount& account) { uid = account.uid; });
    // Login's callback writes to a local variable, so the frame that delivers it has to run before
    // the return.
    Step();
    return {Device::UniqueIdentifier(), uid};
  }
};

TEST_F(StandInsTest, IdsBelongToTheProfileAndADamagedOneIsReplaced) {
  const TempDir mine, theirs;
  const auto ids = IdsOfRunOn(mine.Path());
  const auto other_ids = IdsOfRunOn(theirs.Path());
  EXPECT_NE(ids.first, other_ids.first);
  EXPECT_NE(ids.second, other_ids.second);
  EXPECT_EQ(IdsOfRunOn(mine.Path()), ids);

  // Overwrites the kept id. The next run must make a new positive one and also store it, which the
  // run after that proves by giving the same pair.
  ASSERT_TRUE(WriteFile(mine.Path() / "account-id", "garbage"));
  const auto mended = IdsOfRunOn(mine.Path());
  EXPECT_GT(mended.second, 0);
  EXPECT_EQ(IdsOfRunOn(mine.Path()), mended);
  // Starts the engine anew while both folders still exist, since they are deleted at the end of
  // this test.
  Restart();
}

TEST_F(StandInsTest, OnlyWebLinksAreOpened) {
  // No link, another scheme, something that reads as an option, a scheme that merely begins with
  // "http", and a web link with a line break in it.
  for (const char* url : {"", "file:///etc/passwd", "--help", "httpx://a", "http://a\nb"}) {
    EXPECT_FALSE(Device::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Device::OpenUrl("https://example.org/a?b=c"));
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre("https://example.org/a?b=c"));
}

TEST_F(StandInsTest, TheAnalyticsLogWaitsForConsentAndStaysSmall) {
  const fs::path log = Profile::Dir() / "analytics.log";
  Analytics::NewDesignEvent("early");
  EXPECT_FALSE(fs::exists(log));

  Analytics::Initialize();
  // A million characters in all, to press the log against its limit.
  for (int i = 0; i < 1000; ++i) Analytics::NewDesignEvent(std::string(1000, 'x'));
  // The line break in the name is written as a space, which keeps an event on one line.
  Analytics::NewDesignEvent("gold_get:\namount", 2.5f);
  Analytics::Initialize();  // Reopens the log, and so flushes it.
  EXPECT_THAT(*ReadFile(log), testing::EndsWith("\tgold_get: amount\t2.5\n"));
  // The old and the current log may each reach the limit. The extra 1024 bytes leave room for a
  // line that crosses it.
  EXPECT_LE(fs::file_size(log) + fs::file_size(Profile::Dir() / "analytics.old.log"),
            2 * Analytics::kLogLimit + 1024);
}

TEST_F(StandInsTest, MessagesArriveAFrameLaterAndOnlyForTheLiving) {
  std::vector<std::string> heard;
  // Held in an optional so that the test can end the listener's life early with reset.
  std::optional<Tracked> listener(std::in_place);
  Java::Listen(&*listener, "Door", "Knock", [&](const std::string& text) {
    heard.push_back(text);
    // Sent while a message is being delivered, so it waits for a later frame. By then the listener
    // is gone and "again" is never heard.
    Java::Send("Door", "Knock", "again");
  });
  Java::Send("Window", "Knock", "lost");
  Java::Send("Door", "Knock", "once");
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_THAT(heard, ElementsAre("once"));
  listener.reset();
  Step();
  EXPECT_THAT(heard, ElementsAre("once"));
  EXPECT_THROW(JavaClass(Java::kMainActivity).CallStatic("absent"), std::runtime_error);
}

TEST_F(StandInsTest, ClearingTheCacheTouchesOnlyDownloads) {
  std::vector<std::string> sizes;
  Java::Listen(Owner::Run(), Java::kMessageObject, "ReceiveFileDownSize",
               [&](const std::string& size) { sizes.push_back(size); });
  const auto picture = Gallery::Save("png", "Mine");
  // 1 << 19 bytes are half of 1 << 20, hence "0.50" below.
  ASSERT_TRUE(WriteFile(Device::DownloadsDir() / "news/1.png", std::string(1 << 19, 'x')));
  // The link leads out of the downloads to the saved picture. Deleting must remove the link
  // without following it, or the picture would be lost.
  fs::create_directory_symlink(Device::PicturesDir(), Device::DownloadsDir() / "link");

  const JavaClass activity(Java::kMainActivity);
  for (const char* method : {"getDirSize", "deleteDir", "getDirSize"}) activity.CallStatic(method);
  Step();
  EXPECT_THAT(sizes, ElementsAre("0.50", "0.00"));
  EXPECT_TRUE(fs::exists(*picture));
}

TEST_F(StandInsTest, PicturesStayInTheirFolderAndAShareIsNeverReportedAsSent) {
  // The six characters of "../../" become six underscores and the folder ".." becomes two, so
  // neither can climb out of the pictures folder.
  EXPECT_EQ(Gallery::Save("a", "../../up.png", ".."), Device::PicturesDir() / "__/______up.png");

  std::optional<ShareResult> result;
  Gallery::Save("first", "Image");
  // The name is already taken by the first picture, so the shared one is saved as Image-2.png and
  // the first keeps its bytes.
  Sharing::Share({.png = "second", .file_name = "Image.png"},
                 [&](ShareResult answer, const std::string&) { result = answer; });
  Step();
  EXPECT_EQ(result, ShareResult::NotShared);
  EXPECT_EQ(ReadFile(Device::PicturesDir() / "Image.png"), "first");
  EXPECT_EQ(ReadFile(Device::PicturesDir() / "Image-2.png"), "second");
}

}  // namespace
}  // namespace doorstep
