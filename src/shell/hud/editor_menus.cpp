/*
 * Slides menus by tweening their anchored Y and keeps no state of its own: the inset that
 * SafeAreaOffset returns is for the caller to keep and pass to the top menu and layout slides.
 */
#include "shell/hud/editor_menus.h"

#include "platform/animation/canvas_tweens.h"
#include "platform/animation/tween.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace doorstep::EditorMenus {
namespace {

constexpr float kHiddenDown = -450, kHiddenTop = 500, kHiddenLayout = 200, kLayoutDrop = 50;

}  // namespace

float SafeAreaOffset(Ref<RectTransform> top) {
  // With a screen 2400 high, a safe area of 2280 and a canvas scale of 2, the inset is 60 and the
  // menu goes to -60.
  const float offset = (Screen::Size().y - Screen::SafeArea().Height()) / Screen::CanvasScale();
  if (top) Tweens::AnchoredMoveY(top, -offset, 0.1f);
  return offset;
}

void SlideDownMenu(Ref<RectTransform> menu, bool show) {
  Tweens::AnchoredMoveY(menu, show ? 0 : kHiddenDown, kSlideSeconds);
}

void SlideTopMenu(Ref<RectTransform> menu, bool show, float safe_area, float camera_home_y) {
  Tweens::AnchoredMoveY(menu, show ? -safe_area : kHiddenTop, kSlideSeconds);
  const Ref<Camera> camera = Camera::Main();
  if (show && camera && camera->GetObject().Position().y != camera_home_y) {
    Tweens::MoveY(camera, camera_home_y, kSlideSeconds);
  }
}

void SlideLayoutMode(Ref<RectTransform> layout, bool show, float safe_area) {
  Tweens::AnchoredMoveY(layout, show ? -kLayoutDrop - safe_area : kHiddenLayout, kSlideSeconds);
}

}  // namespace doorstep::EditorMenus
