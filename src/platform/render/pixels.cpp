/*
 * Moves pictures between encoded bytes and premultiplied 32-bit pixels, and blurs or crops them in
 * memory. Decoding runs from the bytes through an SDL surface to TakeSurface, which premultiplies;
 * encoding undoes that first, as PNG holds straight alpha. A failure ends in an empty picture or
 * string, which Decode and SavePng turn into nothing or false.
 */
#include "platform/render/pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <glm/vec4.hpp>

#include "platform/base/assets.h"
#include "platform/render/surface.h"

namespace doorstep {
namespace {

// The 127 rounds to nearest: red 255 under alpha 128 gives (32640 + 127) / 255 = 128.
uint32_t Premultiply(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 255) return pixel;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return (((pixel >> shift) & 255) * alpha + 127) / 255 << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Blurs the rows of `from` and writes them as columns, so that doing it twice covers both ways.
Pixels BlurRowsIntoColumns(const Pixels& from, float radius) {
  // Radius 1.5 gives whole 1 and part 0.5: three full pixels and half of one at either end, a
  // weight of 4, which is 2 * radius + 1.
  const int whole = static_cast<int>(radius);
  const float part = radius - whole;
  Pixels to(from.height, from.width);
  for (int y = 0; y < from.height; ++y) {
    const uint32_t* row = &from.data[static_cast<size_t>(y) * from.width];
    auto at = [&](int x) {
      // Past either end the edge pixel repeats, so the borders do not fade.
      const uint32_t pixel = row[std::clamp(x, 0, from.width - 1)];
      return glm::vec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24);
    };
    glm::vec4 sum(0);
    for (int x = -whole; x <= whole; ++x) sum += at(x);
    for (int x = 0; x < from.width; ++x) {
      const glm::vec4 entering = at(x + whole + 1);
      const glm::uvec4 mean((sum + (at(x - whole - 1) + entering) * part) / (2 * radius + 1) +
                            0.5f);
      to.At(y, x) = mean.x | mean.y << 8 | mean.z << 16 | mean.w << 24;
      // The window slides instead of being summed afresh, so a wide radius costs no more per
      // pixel.
      sum += entering - at(x - whole);
    }
  }
  return to;
}

// A stream that appends to `bytes`. The encoder only ever writes.
SDL_RWops AppendingStream(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* from, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(from), size * count);
    return count;
  };
  return stream;
}

}  // namespace

uint32_t Unpremultiply(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 255 || alpha == 0) return pixel;
  auto channel = [&](int shift) {
    // A channel above its alpha would exceed 255 and spill into the next one: 120 under alpha 100
    // gives 306.
    return std::min(255u, ((pixel >> shift) & 255) * 255 / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Takes ownership: the surface is freed even when the conversion fails.
Pixels TakeSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return {};
  Pixels pixels(argb->w, argb->h);
  uint32_t* out = pixels.data.data();
  for (int y = 0; y < argb->h; ++y) {
    // Rows may be padded, so the step is the pitch in pixels, not the width.
    const uint32_t* row = static_cast<const uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
    out = std::transform(row, row + argb->w, out, Premultiply);
  }
  SDL_FreeSurface(argb);
  return pixels;
}

// Negative sizes become 0, and new pixels are 0, which is transparent; Crop relies on both.
Pixels::Pixels(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      data(static_cast<size_t>(this->width) * this->height) {}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  SDL_Surface* surface = nullptr;
  if (IMG_isPNG(stream)) {
    surface = IMG_LoadPNG_RW(stream);
  } else if (IMG_isJPG(stream)) {
    surface = IMG_LoadJPG_RW(stream);
  }
  SDL_RWclose(stream);
  Pixels pixels = TakeSurface(surface);
  if (pixels.Empty()) return std::nullopt;
  return pixels;
}

std::string Pixels::EncodePng() const {
  if (Empty()) return {};
  std::vector<uint32_t> straight(data.size());
  std::ranges::transform(data, straight.begin(), Unpremultiply);
  // The surface borrows the pixels of `straight`, which must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ARGB8888);
  std::string bytes;
  SDL_RWops stream = AppendingStream(bytes);
  // The 0 keeps SDL from closing the stream, which lives on the stack and has no close function.
  if (!surface || IMG_SavePNG_RW(surface, &stream, 0) != 0) bytes.clear();
  SDL_FreeSurface(surface);
  return bytes;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  return !bytes.empty() && WriteFile(file, bytes);
}

void Pixels::Blur(float radius) {
  if (radius > 0 && !Empty())
    *this = BlurRowsIntoColumns(BlurRowsIntoColumns(*this, radius), radius);
}

Pixels Pixels::Crop(int x, int y, int crop_width, int crop_height) const {
  Pixels part(crop_width, crop_height);
  // Only the overlap is copied: with x = -2, crop_width 5 and width 10, columns 2 to 4 take the
  // picture's 0 to 2.
  for (int row = std::max(0, -y); row < std::min(part.height, height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(part.width, width - x); ++column) {
      part.At(column, row) = At(x + column, y + row);
    }
  }
  return part;
}

}  // namespace doorstep
