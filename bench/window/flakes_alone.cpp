#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bench/window/in_window.h"
#include "platform/base/strings.h"
// The flakes' textures are kept as the game keeps its own, in the order the driver fills quickest.
#include "platform/render/driver_texture.h"

// Flakes falling alone in a window, drawn the way the game draws them over a still picture and with
// nothing else: what the flakes by themselves cost the driver, measured beside the valley's snow.

namespace doorstep {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr double kFrameMs = 1000.0 / 60;
// About the valley's flakes: a pixel a frame down, swaying a little.
constexpr float kFall = 1.1f;
constexpr float kSway = 0.3f;

struct Flake {
  float x = 0;
  float y = 0;
  float was_x = 0;
  float was_y = 0;
};

// The same flakes in every run.
class Dice {
 public:
  float Roll(float below) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return below * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_ = 20261231;
};

void AddQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_FRect at,
             SDL_FRect uv, SDL_Color color) {
  const int first = static_cast<int>(vertices.size());
  vertices.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
  vertices.push_back({{at.x + at.w, at.y}, color, {uv.x + uv.w, uv.y}});
  vertices.push_back({{at.x + at.w, at.y + at.h}, color, {uv.x + uv.w, uv.y + uv.h}});
  vertices.push_back({{at.x, at.y + at.h}, color, {uv.x, uv.y + uv.h}});
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

// A picture to keep: squares of colour, as busy as a district.
SDL_Texture* MakePicture(SDL_Renderer* renderer) {
  SDL_Texture* picture = MakeDriverTexture(renderer, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  if (!picture) return nullptr;
  SDL_SetRenderTarget(renderer, picture);
  for (int y = 0; y < kHeight; y += 8) {
    for (int x = 0; x < kWidth; x += 8) {
      SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(x / 3), static_cast<Uint8>(y / 5),
                             static_cast<Uint8>((x + y) / 7), 255);
      const SDL_Rect square{x, y, 8, 8};
      SDL_RenderFillRect(renderer, &square);
    }
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  return picture;
}

// A round soft flake, its pixels one to one with the screen's, as the game rasterises its own.
SDL_Texture* MakeFlake(SDL_Renderer* renderer, int pixels) {
  std::vector<Uint32> texels(static_cast<size_t>(pixels * pixels));
  const float middle = (static_cast<float>(pixels) - 1) / 2;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const float out = std::hypot(static_cast<float>(x) - middle, static_cast<float>(y) - middle) /
                        (middle + 0.5f);
      const auto alpha = static_cast<Uint32>(std::clamp(1 - out, 0.f, 1.f) * 255);
      // Premultiplied white.
      texels[static_cast<size_t>(y * pixels + x)] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
    }
  }
  SDL_Texture* flake = MakeDriverTexture(renderer, SDL_TEXTUREACCESS_STATIC, pixels, pixels);
  if (!flake) return nullptr;
  SDL_UpdateTexture(flake, nullptr, texels.data(), pixels * 4);
  SDL_SetTextureBlendMode(
      flake, SDL_ComposeCustomBlendMode(
                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  SDL_SetTextureScaleMode(flake, SDL_ScaleModeLinear);
  return flake;
}

}  // namespace

int LetFlakesFallAlone(std::span<char*> arguments) {
  const std::optional<int> count = arguments.size() == 2 ? TryParseInt(arguments[0]) : std::nullopt;
  const std::optional<int> pixels =
      arguments.size() == 2 ? TryParseInt(arguments[1]) : std::nullopt;
  if (!count || !pixels || *count < 0 || *pixels < 1 || *pixels > 64) {
    fmt::print(stderr, "expected COUNT PIXELS\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Flakes", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Texture* picture = renderer ? MakePicture(renderer) : nullptr;
  SDL_Texture* flake = picture ? MakeFlake(renderer, *pixels) : nullptr;
  if (!flake) return 1;

  Dice dice;
  const auto size = static_cast<float>(*pixels);
  std::vector<Flake> flakes(static_cast<size_t>(*count));
  for (Flake& each : flakes) {
    each.x = dice.Roll(kWidth - size);
    each.y = dice.Roll(kHeight - size);
  }
  // The window shows the picture whole once; from then on only where the flakes were and are.
  for (int shown = 0; shown < 2; ++shown) {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const SDL_Color white{255, 255, 255, 255};
  for (double next = static_cast<double>(SDL_GetTicks64());;) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    for (Flake& each : flakes) {
      each.was_x = each.x;
      each.was_y = each.y;
      each.y += kFall;
      each.x = std::clamp(each.x + kSway * std::sin(each.y * 0.02f), 0.f, kWidth - size);
      // Flakes stay on the screen, so that the driver never cuts one at its edge.
      if (each.y > kHeight - size) each.y = each.was_y = 0;
    }
    vertices.clear();
    indices.clear();
    for (const Flake& each : flakes) {
      const float left = std::floor(std::min(each.x, each.was_x));
      const float top = std::floor(std::min(each.y, each.was_y));
      const float right = std::ceil(std::max(each.x, each.was_x) + size);
      const float bottom = std::ceil(std::max(each.y, each.was_y) + size);
      AddQuad(vertices, indices, {left, top, right - left, bottom - top},
              {left / kWidth, top / kHeight, (right - left) / kWidth, (bottom - top) / kHeight},
              white);
    }
    SDL_RenderGeometry(renderer, picture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    for (const Flake& each : flakes) {
      AddQuad(vertices, indices, {each.x, each.y, size, size}, {0, 0, 1, 1}, white);
    }
    SDL_RenderGeometry(renderer, flake, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
    next += kFrameMs;
    const auto now = static_cast<double>(SDL_GetTicks64());
    if (next > now) {
      SDL_Delay(static_cast<Uint32>(next - now));
    } else {
      next = now;
    }
  }
}

}  // namespace doorstep
