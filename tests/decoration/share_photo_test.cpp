// The room's photo starts framed whole, and is named by the time as Windows counts it, so two saves
// never share a name.

#include <gtest/gtest.h>

#include "decoration/sharing/share_building_system_ui.h"
#include "platform/base/clock.h"
#include "platform/render/view.h"

namespace doorstep {
namespace {

TEST(SharePhotoTest, NamesCountHundredNanosecondsFrom1601) {
  EXPECT_EQ(ShareBuildingSystemUI::FileTimeName(Clock::kUnixEpochTicks), "116444736000000000");
  EXPECT_EQ(ShareBuildingSystemUI::FileTimeName(Clock::kUnixEpochTicks + 1), "116444736000000001");
}

// The room lands whole and centred in the window, whichever of its sides is the tighter.
TEST(SharePhotoTest, TheWindowStartsOnTheWholeRoom) {
  const Vec2 screen{540, 960};
  const Rect frame{{30, 100}, {510, 720}};
  for (const Rect room : {Rect{{-13, -2}, {13, 9}}, Rect{{0, 0}, {4, 30}}}) {
    const auto [size, center] = ShareBuildingSystemUI::FitRoom(room, frame, screen);
    const View view{center, size, screen};
    const Rect shown{view.WorldToScreen(room.min), view.WorldToScreen(room.max)};
    EXPECT_NEAR(shown.Center().x, frame.Center().x, 0.01f);
    EXPECT_NEAR(shown.Center().y, frame.Center().y, 0.01f);
    EXPECT_GE(shown.min.x, frame.min.x);
    EXPECT_GE(shown.min.y, frame.min.y);
    EXPECT_LE(shown.max.x, frame.max.x);
    EXPECT_LE(shown.max.y, frame.max.y);
    // and fills it on one side, near enough
    EXPECT_GT(std::max(shown.Width() / frame.Width(), shown.Height() / frame.Height()), 0.9f);
  }
}

}  // namespace
}  // namespace doorstep
