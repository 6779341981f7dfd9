#pragma once

// Private to the platform: the bridge between Pixels and SDL's surfaces.

#include <cstdint>

#include "platform/render/pixels.h"

struct SDL_Surface;

namespace doorstep {

// Copies and frees a surface with straight alpha. No surface gives an empty picture.
Pixels TakeSurface(SDL_Surface* surface);
// A premultiplied pixel with straight alpha again.
uint32_t Unpremultiply(uint32_t pixel);

}  // namespace doorstep
