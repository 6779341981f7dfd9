#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class Camera;
class Object;
class RectTransform;

namespace UIUtils {

inline constexpr Vec2 kOutRangePos{10000, 10000};

// Hides an object by parking it far away, which runs no hooks. To show it, put it somewhere.
void SetActive(Ref<Object> obj, bool is_active);

}  // namespace UIUtils

// Between the world, the screen and a rectangle. With no camera they go through the main one. The
// rectangle forms fail only for a rectangle that is scaled to nothing.
namespace UICanvas_Utils {

Vec2 WorldToScreenPoint(Vec2 world_point);
Vec2 WorldToScreenPoint(Ref<Camera> cam, Vec2 world_point);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen_point,
                                        Vec2& world_point, Ref<Camera> cam = {});
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen_point,
                                        Vec2& local_point, Ref<Camera> cam = {});

}  // namespace UICanvas_Utils
}  // namespace doorstep
