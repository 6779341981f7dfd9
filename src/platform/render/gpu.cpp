#include "platform/render/gpu.h"

#include <malloc.h>

#include <stdexcept>

#include "platform/base/per_run.h"
#include "platform/render/driver_cores.h"
#include "platform/render/driver_texture.h"
#include "platform/render/kept_frame.h"
#include "platform/render/screen.h"

namespace doorstep {
namespace {

struct GpuSlot {
  std::unique_ptr<Gpu> gpu;
};

std::runtime_error SdlError(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

Texture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  Texture texture(MakeDriverTexture(renderer, access, width, height), SDL_DestroyTexture);
  if (!texture) throw SdlError("Cannot make a texture");
  return texture;
}

// Memory the heap keeps for the next allocation rather than giving it back: more than the buffers
// of a window at full resolution.
constexpr int kKeptAllocation = 32 << 20;

}  // namespace

Gpu& Gpu::OpenWindow(const std::string& title, int width, int height) {
  // Software OpenGL takes a buffer at the window's size for every frame it shows and gives it back
  // after: with the heap handing such memory back to the system each time, every frame paid for
  // mapping and zeroing it again, a fifth of the window's cost. The heap keeps it now.
  mallopt(M_MMAP_THRESHOLD, kKeptAllocation);
  mallopt(M_TRIM_THRESHOLD, 2 * kKeptAllocation);
  auto& gpu = PerRun<GpuSlot>().gpu;
  gpu.reset();
  gpu =
      std::make_unique<Gpu>(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return *gpu;
}

Gpu& Gpu::Get() {
  auto& gpu = PerRun<GpuSlot>().gpu;
  if (!gpu) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    gpu = std::make_unique<Gpu>("", Screen::Width(), Screen::Height(), SDL_WINDOW_HIDDEN);
  }
  return *gpu;
}

bool Gpu::Exists() { return PerRun<GpuSlot>().gpu != nullptr; }

Gpu::Gpu(const std::string& title, int width, int height, Uint32 window_flags)
    : blend_mode_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
          SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  DriverCores::LimitDriverThreads();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("Cannot start the video system");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Asking for OpenGL at once saves SDL from closing the window and opening another.
  for (Uint32 flags : {window_flags | SDL_WINDOW_OPENGL, window_flags}) {
    if (window_) break;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
  }
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    const std::runtime_error error = SdlError("Cannot open a window");
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
  }
  if (SDL_SetRenderDrawBlendMode(renderer_, blend_mode_) != 0) blend_mode_ = SDL_BLENDMODE_BLEND;
  textures_ = std::make_unique<TextureCache>(renderer_, blend_mode_);
  kept_ = std::make_unique<KeptFrame>(*this);
}

Gpu::~Gpu() {
  kept_.reset();
  textures_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Gpu::Present() {
  // Nobody waits for a hidden window's frame; reading from it makes the driver finish.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) Read({0, 0, 1, 1});
  SDL_RenderPresent(renderer_);
}

Pixels Gpu::Read(const SDL_Rect& area) {
  Pixels pixels(area.w, area.h);
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                           area.w * 4) != 0) {
    throw SdlError("Cannot read the picture back");
  }
  return pixels;
}

void Gpu::Write(const SDL_Rect& area, const Pixels& pixels) {
  const Texture texture =
      MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  SDL_RenderCopy(renderer_, texture.get(), nullptr, &area);
}

Pixels Gpu::DrawOffScreen(int width, int height, const std::function<void()>& draw) {
  // Destroying the target also makes the window the target again.
  const Texture target = MakeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
  if (SDL_SetRenderTarget(renderer_, target.get()) != 0) throw SdlError("Cannot draw off screen");
  draw();
  return Read({0, 0, width, height});
}

}  // namespace doorstep
