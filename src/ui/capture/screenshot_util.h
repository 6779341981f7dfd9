#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/render/pixels.h"

namespace doorstep {

class Camera;
class Image;
class RectTransform;

// Photographs taken at once. Rectangles are screen pixels from the bottom left. Through a camera
// only the world is seen, and no camera gives the empty picture.
namespace ScreenshotUtil {

// "Screenshot.png" in the profile, which the first two and CaptureCameraAndWrite replace.
std::filesystem::path ScreenshotFile();

void CaptureScreenshot();
Pixels CaptureScreenshot(const Rect& rect);
Pixels CaptureCamera(Ref<Camera> camera, const Rect& rect);
// Here the camera draws on a target of the rectangle's size, not the screen's.
Pixels CaptureCameraAndWrite(Ref<Camera> camera, const Rect& rect);
// Shows what lies under `frame` in `image_show`.
void CaptureCamera(Ref<Camera> camera, const RectTransform& frame, Image& image_show);

}  // namespace ScreenshotUtil

namespace ScreenTool {

// Gives the saved picture's address, or nothing if the gallery refuses it.
std::optional<std::string> SaveImageToGallery(const Pixels& picture, std::string_view title,
                                              std::string_view description);

}  // namespace ScreenTool
}  // namespace doorstep
