#pragma once

// Private to the platform.

#include <SDL.h>

namespace doorstep {

// An ARGB texture for `renderer`, as SDL_CreateTexture makes it, but kept in the byte order that
// software OpenGL draws quickest: it has a path of its own for rectangles of pictures onto targets
// that both hold blue, green, red and alpha in that order, which fills a pixel two to three times
// cheaper than its general one. Null where SDL gives no texture.
SDL_Texture* MakeDriverTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                               int height);

}  // namespace doorstep
