// The entrance where it shows less: douyin hides the follow activity's banner and the makers' pages
// of the simplified-Chinese edition; another edition has its own pages; the hardcore channel has no
// entrance at all.

#include <gmock/gmock.h>

#include <filesystem>

#include "core/vals.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "platform/android/device.h"
#include "platform/base/assets.h"
#include "platform/base/date_time.h"
#include "platform/base/strings.h"
#include "platform/storage/temporary_folder.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class EntranceTest : public DistrictTest {
 protected:
  EntranceTest() { options_.clock = AtServer("2027-01-04T02:00:00Z"); }
  static std::optional<int64_t> AtServer(std::string_view utc) {
    return DateTime::Parse(utc).Ticks();
  }
};

TEST_F(EntranceTest, OnDouyinTheFollowActivityAndTheChinesePagesAreHidden) {
  Start();
  Vals::Instance().cur_android_channel_type = AndroidChannelType::douyin;
  Play("tap MainUI/GameObj_ActivityEntry \n wait-for ActivityEntranceUI/Content/Puzzle 1");
  Play(
      "wait-gone ActivityEntranceUI/Content/Attention 0 \n wait-gone ActivityEntranceUI/QQGroup 0");
}

TEST_F(EntranceTest, AnotherEditionOffersItsOwnPagesWhichLeadToOurStandIn) {
  Start();
  Vals::Instance().version = ActivityValidVersion::English;
  Play("tap MainUI/GameObj_ActivityEntry \n wait-for ActivityEntranceUI/TCButtonsGo 1");
  Play("wait-gone ActivityEntranceUI/CHSButtonsGo 0 \n tap ActivityEntranceUI/FaceBook");
  ASSERT_FALSE(Device::OpenedUrls().empty());
  EXPECT_THAT(Device::OpenedUrls().back(), testing::StartsWith("https://doorstep.example/"));
}

// The channel is the build's own setting: a build for the hardcore channel, from its first frame.
TEST_F(EntranceTest, TheHardcoreChannelHasNoEntranceAndNoEntrancePopUp) {
  TemporaryFolder build;
  const std::string shipped = Assets::Read("Prefabs/Common/Vals.json").value();
  const std::string vals =
      Replace(shipped, R"("CurAndroidChannelType": "dez")", R"("CurAndroidChannelType": "xiaomi")");
  ASSERT_NE(vals, shipped);
  std::filesystem::create_directories(build.Path() / "Prefabs/Common");
  ASSERT_TRUE(WriteFile(build.Path() / "Prefabs/Common/Vals.json", vals));
  options_.content.push_back(build.Path());
  Start();
  ASSERT_EQ(Vals::Instance().cur_android_channel_type, AndroidChannelType::xiaomi);
  Play("settle \n wait 2");
  EXPECT_TRUE(ActivityEntranceUI::InstanceIsNull());
  Play("wait-gone MainUI/GameObj_ActivityEntry 0");
}

}  // namespace
}  // namespace doorstep
