#pragma once

// Private to the platform.

#include <SDL.h>

#include <span>

#include "platform/base/math.h"

namespace doorstep {

// Whether the window is on an X display, where software OpenGL keeps what a window's back buffer
// held once it has been shown. Elsewhere, such as on a surface of its own, what is left is unknown.
bool OnX11(SDL_Window* window);

// Shows only some boxes of what has been drawn on a window, leaving the rest of it as it was,
// where the driver can: software OpenGL on X, which otherwise copies the whole picture to the
// display on every frame.
class PartialPresent {
 public:
  explicit PartialPresent(SDL_Window* window);

  // Shows `boxes` (whole pixels from the top left). False if it cannot, and nothing was shown.
  bool Show(SDL_Renderer* renderer, std::span<const Rect> boxes, Vec2i screen_size) const;

 private:
  SDL_Window* window_;
  // The display's own call that copies part of the window, and what it needs; or none.
  void* copy_ = nullptr;
  void* flush_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
};

}  // namespace doorstep
