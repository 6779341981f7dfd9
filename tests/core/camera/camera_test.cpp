/*
 * Plays scripted input against a small scene and checks where the camera ends up, how large its
 * view is and who else hears the input. Play runs taps, drags, zooms and waits through the engine,
 * while the Feed calls give single pointer events where the timing of each frame matters. The
 * tests share the camera that the scene creates, and rely on its start at the origin with size 12,
 * which is half the height of the view. The last two tests compare captured pixels to check the
 * blur effects.
 */
#include "core/camera/camera_move_controller.h"
#include "events/board/chess_blur.h"
#include "platform/canvas/event_system.h"
#include "platform/render/draw.h"
#include "platform/render/pixels.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/scene/input.h"
#include "platform/scene/template.h"
#include "save/values/settings.h"
#include "support/play_test.h"
#include "ui/screen/mouse_event_manager.h"

namespace doorstep {
namespace {

// The view is 24 units high on 960 pixels, so one pixel is 0.025 units.
constexpr float kUnitsPerPixel = 24.f / 960;

MATCHER_P2(IsNear, place, tolerance, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, place) <= tolerance;
}

class CameraTest : public PlayTest {
 protected:
  CameraTest() {
    // The scene has to be chosen before Start, which loads it, and the camera exists only after
    // that.
    options_.scene = "CameraYard";
    Start();
    camera_ = CameraMoveController::Instance();
  }

  Vec2 Place() const { return camera_->Position(); }

  Ref<CameraMoveController> camera_;
};

TEST_F(CameraTest, TheWorldStaysUnderTheFingerUpToTheBounds) {
  Play("drag 300,300 100,400 \n wait 1");
  // The camera moves against the finger: 200 pixels to the left move it 5 units right, and 100
  // pixels down move it 2.5 units up.
  EXPECT_THAT(Place(), IsNear(Vec2(200, 100) * kUnitsPerPixel, 0.01f));
  // Each drag asks for 12 units right and 10 up, so five go far beyond the bounds. It is the
  // corner of the view that stops there, not the camera's centre.
  for (int i = 0; i < 5; ++i) Play("drag 500,300 20,700");
  EXPECT_THAT(View::Current().WorldRect().max, IsNear(Vec2(30, 40), 0.01f));
}

TEST_F(CameraTest, AFlickCoastsAndOnlyARealDragDeafensTheCanvas) {
  Input::FeedPress({300, 500});
  Play("wait 0.02");
  // Three pixels are too few to count as a drag, so the canvas still listens and the press could
  // become a tap.
  Input::FeedMove({297, 500});
  Play("wait 0.02");
  EXPECT_TRUE(EventSystem::Get().Enabled());

  // These 80 pixels make the last step 2 units, and they turn the press into a drag, which
  // switches the canvas off until the release.
  Input::FeedMove({217, 500});
  Play("wait 0.017");
  EXPECT_FALSE(EventSystem::Get().Enabled());
  Input::FeedRelease({217, 500});
  Play("wait 1");
  EXPECT_TRUE(EventSystem::Get().Enabled());
  // The last step of 2 units goes on, a third shorter every frame.
  EXPECT_NEAR(Place().x, 83 * kUnitsPerPixel + 2 / (1 - 0.667f), 0.35f);
}

TEST_F(CameraTest, ADragFromAPanelNeverPansButOneOntoItGoesOn) {
  Play("drag Sheet 100,300");
  EXPECT_EQ(Place(), Vec2(0));
  // Where the press begins decides: this one starts on the world and ends on the panel, and pans
  // the full 400 pixels.
  Play("drag 270,500 270,900");
  EXPECT_THAT(Place(), IsNear(Vec2(0, 400 * kUnitsPerPixel), 0.01f));
}

TEST_F(CameraTest, TheWheelZoomsWithinItsLimits) {
  // The tap puts the pointer over the world first, since the wheel does nothing while it is over a
  // panel.
  Play("tap 270,480 \n zoom 20");
  EXPECT_EQ(camera_->Size(), 8);
  Play("zoom -20");
  EXPECT_EQ(camera_->Size(), 18);

  Input::FeedMove({270, 100});  // Over the sheet.
  Input::FeedWheel(1);
  Play("wait 0.1");
  EXPECT_EQ(camera_->Size(), 18);

  // This mode raises the upper limit from 18 to 40.
  GameDataManager::SetVisionMode(1);
  Play("tap 270,480 \n zoom -60");
  EXPECT_EQ(camera_->Size(), 40);
  Screen::SetSize(1200, 600);
  // The size is read with no frame in between, so the new screen shape must take effect at once.
  EXPECT_EQ(camera_->Size(), 15);
}

TEST_F(CameraTest, FollowsAnObjectAndReturns) {
  const Ref<Object> walker = Find("Walker");
  camera_->SetFollower(walker);
  Play("wait 1 \n tap 270,480 \n zoom 3");
  walker->SetPosition({-8, 2});
  Play("wait 2");
  // The camera settles 6 units below the walker, at 2 - 6 = -4.
  EXPECT_THAT(Place(), IsNear(Vec2(-8, -4), 0.01f));
  EXPECT_EQ(camera_->Size(), 13);

  // Letting go of the follower brings back both the place and the size from before, undoing the
  // player's zoom as well.
  camera_->SetFollower(nullptr);
  Play("wait 0.4");
  EXPECT_THAT(Place(), IsNear(Vec2(0), 0.001f));
  EXPECT_EQ(camera_->Size(), 12);
}

TEST_F(CameraTest, AVisitEndsOnArrivalEvenAtTheEdge) {
  // At size 16 the view is 18 units wide, so the camera can get no further right than 30 - 9 = 21
  // and never reaches the walker at 29. The visit must still count as arrived and drop the
  // follower.
  Find("Walker")->SetPosition({29, 0});
  camera_->SetGuideFollow(Find("Walker"), 16, true);
  Play("wait 2");
  EXPECT_FALSE(camera_->Follower());
  EXPECT_THAT(Place(), IsNear(Vec2(21, -6), 0.1f));
}

TEST_F(CameraTest, AScriptedMoveAlwaysArrives) {
  struct Case {
    Vec2 goal;
    bool keep_size;
    bool dash;
    Vec2 end;
  };
  // At size 21 the view is 23.6 x 42, so the first goal passes out of reach on the way.
  for (const Case& each :
       {Case{{22, 27}, false, false, {18.19f, 19}}, Case{{-90, 0}, true, false, {-23.25f, 0}},
        Case{{5, 5}, true, false, {5, 5}}, Case{{22, 27}, false, true, {18.19f, 19}}}) {
    // Each case has to start from the same size and place, because the one before it leaves both
    // changed.
    camera_->SetCameraOrthographicSize(12);
    camera_->SetCameraPos({0, 0});
    int arrivals = 0;
    camera_->MoveToPos(
        each.goal, [&] { ++arrivals; }, each.keep_size, each.dash);
    Play(each.dash ? "wait 0.04" : "wait 3");
    // The callback must come exactly once, also when the goal is out of reach, or a script waiting
    // for it would hang or go on twice.
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(Place(), IsNear(each.end, 0.5f));
  }
}

TEST_F(CameraTest, ATimedTravelHoldsThePlayerOffUntilItEndsOrIsReplaced) {
  const float size = camera_->Size();
  camera_->Follow({10, 0}, 1);
  // The drag and the zoom fall within the one second of travel and must have no effect.
  Play("drag 270,300 270,600 \n zoom 5 \n wait 1");
  EXPECT_EQ(Place(), Vec2(10, 0));
  EXPECT_EQ(camera_->Size(), size);
  EXPECT_FALSE(camera_->ban_control);

  camera_->Follow({0, 0}, 1);
  bool zoomed = false;
  // This replaces the travel before it has ended. The ban that the travel set must be lifted all
  // the same, or the player could never move the camera again.
  camera_->MoveToPosForBuildingSystem(9, [&] { zoomed = true; });
  Play("wait 2");
  EXPECT_TRUE(zoomed);
  EXPECT_NEAR(camera_->Size(), 9, 0.001f);
  EXPECT_FALSE(camera_->ban_control);
}

TEST_F(CameraTest, PressListenersHearTapsOnPanelsToo) {
  int presses = 0;
  MouseEventManager::Instance()->AddMouseButtonEvent(0, camera_, [&] { ++presses; });
  Play("tap Sheet");
  // The second tap comes after the removal, so the count stays at 1.
  MouseEventManager::Instance()->RemoveMouseBUttonEvent(camera_);
  Play("tap Sheet");
  EXPECT_EQ(presses, 1);
}

// The board's screen blur mixes the two sheets along their edge while it is on, with its material;
// off, or without it, the picture goes through unchanged.
TEST_F(CameraTest, TheBoardsBlurMixesAnEdgeOnlyWhileOn) {
  const Pixels sharp = CaptureScreen();
  // The first row below the green where the red begins, down the screen's middle.
  int edge = 1;
  while (edge < sharp.height && sharp.At(270, edge) == sharp.At(270, edge - 1)) ++edge;
  // Without an edge in the picture the comparisons below would prove nothing.
  ASSERT_LT(edge, sharp.height);
  const Ref<ChessBlur> blur =
      Template::FromXml(R"(<ChessBlur material="true" size="1"/>)").Instantiate()->Get<ChessBlur>();
  EXPECT_EQ(CaptureScreen().At(270, edge), sharp.At(270, edge)) << "off as the scene leaves it";
  blur->SetActive(true);
  const uint32_t mixed = CaptureScreen().At(270, edge);
  // A mixed pixel equals neither the row's own colour nor that of the row above.
  EXPECT_NE(mixed, sharp.At(270, edge));
  EXPECT_NE(mixed, sharp.At(270, edge - 1));
  blur->SetMaterial(false);
  EXPECT_EQ(CaptureScreen().At(270, edge), sharp.At(270, edge));
}

TEST_F(CameraTest, TheRadialBlurSmearsAnEdge) {
  // With two samples, one red and one green, each colour comes out at half: 255 / 2 is 127, or 7F.
  Template::FromXml(R"(<CameraRadiusBlur strength="0.2" iteration="2"/>)").Instantiate();
  // Just inside the red sheet, the second sample is of the green above it.
  EXPECT_EQ(CaptureScreen().At(270, 730), 0xFF7F7F00);
}

}  // namespace
}  // namespace doorstep
