#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "support/district_test.h"

namespace doorstep {
namespace {

class SheetsTest : public DistrictTest {
 protected:
  static Rect WorldRectOf(const std::string& target) {
    return Find(target)->Get<RectTransform>()->WorldRect();
  }
};

bool Inside(const Rect& inner, const Rect& outer) { return inner.Intersection(outer) == inner; }

// A sheet stands on the bottom edge of a phone's screen. On a wider one, where it would hang cut
// off, it stands whole, title and all: opened there, or already open when the window widens.
TEST_F(SheetsTest, OnAWideScreenASheetStandsWhole) {
  Start();
  for (const char* entry : {"Management", "Satisfaction"}) {
    Screen::SetSize(540, 960);
    Play(fmt::format("tap MainUI/{} \n wait 1", entry));
    const std::string panel =
        entry == std::string_view("Management") ? "ManagementUI" : "SatisfyUI";
    const float phone_top = WorldRectOf(panel + "/TitleTab").max.y;
    for (const Vec2i size : {Vec2i{660, 500}, {1280, 720}, {768, 1024}}) {
      Screen::SetSize(size.x, size.y);
      Play("wait 0.5");
      const Rect screen = WorldRectOf(panel);
      EXPECT_TRUE(Inside(WorldRectOf(panel + "/Root"), screen)) << panel << " " << size.x;
      EXPECT_TRUE(Inside(WorldRectOf(panel + "/TitleTab"), screen)) << panel << " " << size.x;
    }
    Screen::SetSize(540, 960);
    Play("wait 0.5");
    EXPECT_FLOAT_EQ(WorldRectOf(panel + "/TitleTab").max.y, phone_top);
    Play("back \n wait 1");
  }
}

}  // namespace
}  // namespace doorstep
