/*
 * Hides objects by position and converts points between world, screen and rectangle, with the
 * local conversion built on the world one.
 */
#include "ui/screen/ui_utils.h"

#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"

namespace doorstep {

// Passing true changes nothing, so the caller has to place the object itself.
void UIUtils::SetActive(Ref<Object> obj, bool is_active) {
  if (obj && !is_active) obj->SetLocalPosition(kOutRangePos);
}

namespace UICanvas_Utils {
namespace {

View ViewOf(Ref<Camera> cam) { return cam ? cam->CurrentView() : View::Current(); }

}  // namespace

Vec2 WorldToScreenPoint(Vec2 world_point) { return WorldToScreenPoint(nullptr, world_point); }

Vec2 WorldToScreenPoint(Ref<Camera> cam, Vec2 world_point) {
  return ViewOf(cam).WorldToScreen(world_point);
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen_point,
                                        Vec2& world_point, Ref<Camera> cam) {
  // A zero determinant has no inverse, which the local form needs. On failure the output is left
  // untouched; success does not mean that the point lies inside the rectangle.
  if (rect.GetObject().ToWorld().Determinant() == 0) return false;
  world_point = ViewOf(cam).ScreenToWorld(screen_point);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen_point,
                                        Vec2& local_point, Ref<Camera> cam) {
  Vec2 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screen_point, world, cam)) return false;
  local_point = rect.GetObject().ToWorld().Inverse().Point(world);
  return true;
}

}  // namespace UICanvas_Utils
}  // namespace doorstep
