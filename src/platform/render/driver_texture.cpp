#include "platform/render/driver_texture.h"

#include <SDL_opengl.h>

#include <cstring>

namespace doorstep {
namespace {

using TexImage2D = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                   const void*);
using GetIntegerv = void(APIENTRY*)(GLenum, GLint*);
using GetError = GLenum(APIENTRY*)();

// Takes the errors left from earlier calls, so that the next call's own can be told; a lost context
// may keep reporting one.
void ClearErrors(GetError get_error) {
  for (int i = 0; i < 8 && get_error() != GL_NO_ERROR; ++i) {
  }
}

bool OnOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "opengl") == 0;
}

// SDL asks for a sized format, which the driver stores red first. Unsized, with the order SDL
// uploads in, the driver keeps the order it is given. What SDL draws with the texture, uploads to
// it and reads from it is the same either way.
void StoreInDriverOrder(SDL_Texture* texture, int width, int height) {
  // Looked up each time: the library is loaded again with each run's window.
  const auto tex_image = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto get_integer = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
  const auto get_error = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  if (!tex_image || !get_integer || !get_error) return;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  GLint bound = 0;
  get_integer(GL_TEXTURE_BINDING_2D, &bound);
  // A rectangle texture, on a driver without pictures of any size, is left as SDL made it.
  if (bound != 0) {
    ClearErrors(get_error);
    tex_image(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
              nullptr);
    // On an error the texture keeps the storage SDL gave it, and SDL is left no error to find.
    ClearErrors(get_error);
  }
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

SDL_Texture* MakeDriverTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                               int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
  if (texture && OnOpenGl(renderer)) StoreInDriverOrder(texture, width, height);
  return texture;
}

}  // namespace doorstep
