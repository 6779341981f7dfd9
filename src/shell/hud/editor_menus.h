// The menus that the house's display and a building mission's share: each slides off its edge and
// back, the top one below the screen's safe area, and the camera comes back down with the top menu.
#pragma once

#include "platform/base/ref.h"
#include "platform/canvas/rect_transform.h"

namespace doorstep::EditorMenus {

inline constexpr float kSlideSeconds = 0.5f;

// How far the safe area keeps the top menu from the screen's edge, in canvas units; moves the
// menu there.
float SafeAreaOffset(Ref<RectTransform> top);
void SlideDownMenu(Ref<RectTransform> menu, bool show);
// The camera comes back to where it rested as the menu returns.
void SlideTopMenu(Ref<RectTransform> menu, bool show, float safe_area, float camera_home_y);
void SlideLayoutMode(Ref<RectTransform> layout, bool show, float safe_area);

}  // namespace doorstep::EditorMenus
