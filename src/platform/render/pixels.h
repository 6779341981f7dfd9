#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace doorstep {

// A picture in memory, top row first. Each pixel is 0xAARRGGBB with premultiplied alpha, which is
// also what Cairo draws.
struct Pixels {
  Pixels() = default;
  Pixels(int width, int height);

  // Decodes a PNG or JPEG file's bytes; nothing if they are not a picture.
  static std::optional<Pixels> Decode(std::string_view bytes);
  std::string EncodePng() const;
  // Makes the folder if need be. False if the file could not be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  bool Empty() const { return data.empty(); }
  uint32_t& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }
  // The part that starts at column `x` and row `y`. What lies outside the picture is transparent.
  Pixels Crop(int x, int y, int crop_width, int crop_height) const;
  // Averages each pixel with those within `radius`, across and then down. A fraction of a pixel
  // counts, so that a changing blur grows smoothly.
  void Blur(float radius);

  int width = 0;
  int height = 0;
  std::vector<uint32_t> data;
};

}  // namespace doorstep
