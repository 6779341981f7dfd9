// The entrance where it shows less: douyin hides the follow activity's banner and the makers' pages
// of the simplified-Chinese edition; another edition has its own pages.

#include <gmock/gmock.h>

#include "core/vals.h"
#include "events/activities/panels/activity_entrance_ui.h"
#include "platform/android/device.h"
#include "platform/base/date_time.h"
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

}  // namespace
}  // namespace doorstep
