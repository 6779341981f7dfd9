// The room's photo is named by the time as Windows counts it, so two saves never share a name.

#include <gtest/gtest.h>

#include "decoration/sharing/share_building_system_ui.h"
#include "platform/base/clock.h"

namespace doorstep {
namespace {

TEST(SharePhotoTest, NamesCountHundredNanosecondsFrom1601) {
  EXPECT_EQ(ShareBuildingSystemUI::FileTimeName(Clock::kUnixEpochTicks), "116444736000000000");
  EXPECT_EQ(ShareBuildingSystemUI::FileTimeName(Clock::kUnixEpochTicks + 1), "116444736000000001");
}

}  // namespace
}  // namespace doorstep
