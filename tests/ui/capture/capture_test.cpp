/*
 * Takes pictures in the scene "CameraYard", of the screen and of what a camera sees, and tells by
 * single pixels what got into them. The screen shows a sheet that belongs to the canvas, while a
 * camera sees the ground behind it. The last test drags the frame that picks the part to
 * photograph.
 */
#include <fstream>

#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "support/play_test.h"
#include "ui/capture/camera_screen_shot.h"
#include "ui/capture/image_framing.h"
#include "ui/capture/screenshot_util.h"

namespace doorstep {
namespace {

constexpr uint32_t kGround = 0xFF00FF00;
constexpr uint32_t kSheet = 0xFFFF0000;

// A file that does not decode makes value() throw, which fails the test.
Pixels ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Pixels::Decode(std::string(std::istreambuf_iterator<char>(in), {})).value();
}

class CaptureTest : public PlayTest {
 protected:
  CaptureTest() {
    // The scene must be chosen before Start, which loads it.
    options_.scene = "CameraYard";
    Start();
  }
};

TEST_F(CaptureTest, APhotographIsSavedAsAPng) {
  const Ref<CameraScreenShot> shot = FindOfType<CameraScreenShot>();
  std::vector<Pixels> pictures;
  const auto keep = [&](Pixels picture, float, float) { pictures.push_back(std::move(picture)); };
  shot->Init();
  // The two points are opposite corners, in no fixed order: 200.5 - 100 is cut to a width of 100,
  // and 280 - 200 gives a height of 80.
  shot->Capture(false, {200.5f, 200}, {100, 280}, keep);  // Across the sheet's top edge.
  shot->Capture(true, {}, {}, keep);                      // Ignored.
  Play("wait 0.1");
  // With both points at zero the picture is the whole screen.
  shot->Capture(false, {}, {}, keep);
  Play("wait 0.1");
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(Vec2i(pictures[1].width, pictures[1].height), Vec2i(540, 960));

  const Pixels saved = ReadPng(ScreenTool::SaveImageToGallery(pictures[0], "Home", "").value());
  EXPECT_EQ(Vec2i(saved.width, saved.height), Vec2i(100, 80));
  // Rows count from the top, so row 10 lies above the sheet's edge and row 70 on the sheet.
  EXPECT_EQ(saved.At(50, 10), kGround);
  EXPECT_EQ(saved.At(50, 70), kSheet);
}

TEST_F(CaptureTest, ACameraSeesTheWorldUnderAFrameAndNoCanvas) {
  const Rect corner{{0, 0}, {40, 30}};
  ScreenshotUtil::CaptureScreenshot(corner);
  EXPECT_EQ(ReadPng(ScreenshotUtil::ScreenshotFile()).At(5, 5), kSheet);
  // This writes over the same file, so the first picture has to be read before it.
  ScreenshotUtil::CaptureCameraAndWrite(Camera::Main(), corner);
  EXPECT_EQ(ReadPng(ScreenshotUtil::ScreenshotFile()).At(5, 5), kGround);

  const Ref<Image> frame = Find("Frame")->Get<Image>();
  // Puts the walker under the frame, so that the middle of the picture differs from the ground at
  // its corner.
  Find("Walker")->SetPosition(frame->Position());
  ScreenshotUtil::CaptureCamera(Camera::Main(), frame->GetRectTransform(), *frame);
  const Pixels shown = frame->GetSprite().ToPixels();
  ASSERT_EQ(Vec2i(shown.width, shown.height), Vec2i(100, 100));
  EXPECT_EQ(shown.At(2, 2), kGround);
  EXPECT_NE(shown.At(50, 45), kGround);
}

TEST_F(CaptureTest, AFrameMovesAndGrowsOnlyInsideItsLimits) {
  const Ref<RectTransform> frame = Find("Frame")->Get<RectTransform>();
  Play("drag Frame 100,130");
  EXPECT_EQ(frame->AnchoredPosition().x, 200);
  Play("drag Grip 530,165");  // Against its limit, it has no room to grow.
  EXPECT_EQ(frame->Size(), Vec2(200));

  // Back at its starting place the frame has room again; against the limit the next drag could not
  // widen it.
  frame->Get<ImageMove>()->ResetData();
  Play("drag Grip 495,165");
  EXPECT_NEAR(frame->Width(), 275, 12);  // A drag starts a few pixels late.
  EXPECT_EQ(frame->Width(), frame->Height());
  Play("drag Grip 20,165");
  // Pulled far past its other side, the frame stops at its least size and stays square.
  EXPECT_EQ(frame->Size(), Vec2(100));
}

}  // namespace
}  // namespace doorstep
