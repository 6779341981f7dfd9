/*
 * Takes pictures from the drawn screen, or by drawing the world through a camera and cropping the
 * result. The versions that keep a file pass their picture through Written, which saves it and
 * hands it on. SaveImageToGallery stands apart and encodes whatever picture it is given.
 */
#include "ui/capture/screenshot_util.h"

#include "platform/android/gallery.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/render/camera.h"
#include "platform/render/draw.h"
#include "platform/render/screen.h"
#include "platform/storage/profile.h"

namespace doorstep {
namespace {

Pixels CaptureView(const View& view, const Rect& rect) {
  const Pixels whole = CaptureWorld(view);
  const int width = TruncateToInt(rect.Width());
  const int height = TruncateToInt(rect.Height());
  // The rectangle counts from the bottom and the crop from the top: in a picture 1000 high, a
  // min.y of 200 and a height of 300 give a top of 500.
  const int top = whole.height - TruncateToInt(rect.min.y) - height;
  return whole.Crop(TruncateToInt(rect.min.x), top, width, height);
}

Pixels Written(Pixels picture) {
  // A failed write is only logged, and the caller still gets the picture.
  if (!picture.SavePng(ScreenshotUtil::ScreenshotFile())) LogError("cannot write the screenshot");
  return picture;
}

}  // namespace

namespace ScreenshotUtil {

std::filesystem::path ScreenshotFile() { return Profile::Dir() / "Screenshot.png"; }

void CaptureScreenshot() { Written(CaptureScreen()); }

Pixels CaptureScreenshot(const Rect& rect) { return Written(CaptureScreen(rect)); }

Pixels CaptureCamera(Ref<Camera> camera, const Rect& rect) {
  return camera ? CaptureView(camera->CurrentView(), rect) : Pixels{};
}

Pixels CaptureCameraAndWrite(Ref<Camera> camera, const Rect& rect) {
  if (!camera) return {};
  View view = camera->CurrentView();
  view.screen_size = glm::floor(rect.Size());
  return Written(CaptureView(view, rect));
}

void CaptureCamera(Ref<Camera> camera, const RectTransform& frame, Image& image_show) {
  // With no camera the image keeps the sprite it had.
  if (!camera) return;
  // The frame's place on the screen comes from the current view, while the picture itself is drawn
  // with the given camera's.
  const View view = View::Current();
  const Rect world = frame.WorldRect();
  // CaptureView truncates, so the corners are rounded first: a projected 99.999 becomes 100 and
  // not 99, which would shift or shrink the picture by a pixel.
  const Rect on_screen{glm::round(view.WorldToScreen(world.min)),
                       glm::round(view.WorldToScreen(world.max))};
  image_show.SetSprite(Sprite::FromPixels(CaptureCamera(camera, on_screen)));
}

}  // namespace ScreenshotUtil

// This gallery is a folder, and has nowhere to keep a description.
std::optional<std::string> ScreenTool::SaveImageToGallery(const Pixels& picture,
                                                          std::string_view title,
                                                          std::string_view /*description*/) {
  // An empty picture, such as a missing camera gives, is turned away before anything is encoded.
  if (picture.Empty()) return std::nullopt;
  const auto file = Gallery::Save(picture.EncodePng(), title);
  return file ? std::optional(file->string()) : std::nullopt;
}

}  // namespace doorstep
