/*
 * Copies chosen boxes of a window's picture to its X display through GL calls looked up once, in
 * the constructor; where either call or X itself is wanting, Show returns false before it touches
 * the renderer.
 */
#include "platform/render/partial_present.h"

#include <SDL_syswm.h>
#include <cstdio>

namespace doorstep {

bool OnX11(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL fills `info` only for a caller that has first stated its version here.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using Flush = void (*)();
}  // namespace

PartialPresent::PartialPresent(SDL_Window* window) : window_(window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Returning here leaves `copy_` null, which is what makes Show refuse.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  copy_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  flush_ = SDL_GL_GetProcAddress("glFlush");
  display_ = info.info.x11.display;
  drawable_ = info.info.x11.window;
}

bool PartialPresent::Show(SDL_Renderer* renderer, std::span<const Rect> boxes,
                          Vec2i screen_size) const {
  if (!copy_ || !flush_) return false;
  // On a dense display a point is several pixels, and the copy counts in points.
  Vec2i points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  if (points != screen_size) return false;
  // SDL queues its drawing, which has to reach OpenGL before anything is copied.
  SDL_RenderFlush(renderer);
  const auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  for (const Rect& box : boxes) {
    // Rounded outwards to whole pixels: on a screen 100 high, y from 10.2 to 20.5 becomes 10 to
    // 21, copied 11 high from 79 up.
    const Vec2i corner(glm::floor(box.min));
    const Vec2i size = Vec2i(glm::ceil(box.max)) - corner;
    // Counted from the bottom left.
    copy(static_cast<Display*>(display_), drawable_, corner.x, screen_size.y - corner.y - size.y,
         size.x, size.y);
  }
  reinterpret_cast<Flush>(flush_)();
  return true;
}
#else
PartialPresent::PartialPresent(SDL_Window* window) : window_(window) {}

bool PartialPresent::Show(SDL_Renderer*, std::span<const Rect>, Vec2i) const { return false; }
#endif

}  // namespace doorstep
