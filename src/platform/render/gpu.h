#pragma once

// Private to the platform.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/pixels.h"
#include "platform/render/texture_cache.h"

namespace doorstep {

class KeptFrame;

// The run's SDL window, its renderer and the textures on it. The game opens one that can be seen;
// a run with no window gets a hidden one, needing no display, the first time it draws.
class Gpu {
 public:
  // Both throw if SDL cannot give a window or a renderer.
  static Gpu& OpenWindow(const std::string& title, int width, int height);
  static Gpu& Get();
  static bool Exists();

  Gpu(const std::string& title, int width, int height, Uint32 window_flags);
  ~Gpu();

  SDL_Window* SdlWindow() const { return window_; }
  SDL_Renderer* SdlRenderer() const { return renderer_; }
  TextureCache& Textures() { return *textures_; }
  // The picture in the window, drawn only where it changes.
  KeptFrame& Kept() { return *kept_; }
  SDL_BlendMode BlendMode() const { return blend_mode_; }
  // False on a renderer with no custom blending, which has to be given straight alpha.
  bool Premultiplied() const { return blend_mode_ != SDL_BLENDMODE_BLEND; }

  void Present();
  // From and to what is being drawn on.
  Pixels Read(const SDL_Rect& area);
  void Write(const SDL_Rect& area, const Pixels& pixels);
  // Runs `draw` on an off-screen target and reads the result back.
  Pixels DrawOffScreen(int width, int height, const std::function<void()>& draw);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_BlendMode blend_mode_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<KeptFrame> kept_;
};

}  // namespace doorstep
