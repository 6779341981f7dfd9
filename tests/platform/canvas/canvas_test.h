/*
 * Gives canvas tests a fixture that builds a canvas from XML, finds objects in it by path and
 * plays the pointer. Show comes first, because the lookups search canvas_. The pointer helpers
 * step the engine after their input, so its effects are in place when they return.
 */
#pragma once

#include <string>

#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "support/engine_test.h"

namespace doorstep {

// A screen of the reference size, so that a pixel is a canvas unit.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { Screen::SetSize(1080, 1920); }

  void Show(const std::string& xml) {
    canvas_ = Make("<Canvas>" + xml + "</Canvas>");
    Step();
  }

  template <class T = RectTransform>
  Ref<T> The(std::string_view path) {
    return canvas_->Search(path)->Get<T>();
  }

  // "left top width height", from the screen's top left corner.
  std::string Box(std::string_view path) {
    // An object without a screen rectangle throws here.
    const Rect box = ScreenRectOf(*canvas_->Search(path)).value();
    const auto whole = [](float value) { return std::lround(value); };
    // Screen y grows upwards, so a top edge at 1260 on a 1920 screen reads as 660.
    return fmt::format("{} {} {} {}", whole(box.min.x), whole(Screen::Size().y - box.max.y),
                       whole(box.Width()), whole(box.Height()));
  }

  Vec2 Center(std::string_view path) { return ScreenRectOf(*canvas_->Search(path))->Center(); }

  void Press(Vec2 at) { Input::FeedPress(at), Step(); }
  void Release(Vec2 at) { Input::FeedRelease(at), Step(); }
  void Tap(Vec2 at) { Press(at), Release(at); }
  void Tap(std::string_view path) { Tap(Center(path)); }
  void Slide(Vec2 from, Vec2 to, int frames = 10) {
    // Counting from 1 makes the last move land exactly on the target.
    for (int i = 1; i <= frames; ++i) Input::FeedMove(Lerp(from, to, 1.f * i / frames)), Step();
  }
  void Drag(Vec2 from, Vec2 to) { Press(from), Slide(from, to), Release(to); }

  Ref<Object> canvas_;
};

}  // namespace doorstep
