/*
 * Turns focus progress, blur sizes, colour strings, pixels and dates into plain values that can be
 * drawn or printed. The functions keep no state and work from their arguments alone, so they can
 * be called in any order. Progress and blur size are clamped to their range first, so a value past
 * either end gives the result of that end.
 */
#include "events/board/minigames/camera_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/base/format.h"

namespace doorstep::chess {
namespace {

float Clamped(float t) { return std::clamp(t, 0.f, 1.f); }

// Reads the digits from left to right: "f4" gives 15 * 16 + 4 = 244. A character that is no hex
// digit counts as 0.
int HexByte(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    value *= 16;
    if (c >= '0' && c <= '9') value += c - '0';
    if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
  }
  return value;
}

uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sum =
        (a >> shift & 255) + (b >> shift & 255) + (c >> shift & 255) + (d >> shift & 255);
    // Adding 2 rounds to the nearest value, halves upward: a sum of 2 gives 1. The largest sum,
    // 1020, gives 255, so no channel spills into its neighbour.
    out |= (sum + 2) / 4 << shift;
  }
  return out;
}

}  // namespace

// Blurred all through the start of the sweep, and sharp only at its very end.
float BlurCurve(float t) { return std::pow(1 - Clamped(t), 2.f); }
float DistanceCurve(float t) { return 1 - Clamped(t); }
float SqureCurve(float t) { return 0.25f * (1 - Clamped(t)); }

Color HexToColor(std::string_view hex) {
  std::string digits;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex.substr(i, 2) == "0x") {
      ++i;
      continue;
    }
    if (hex[i] != '#') digits += hex[i];
  }
  // Short input is padded with zeros so that three channels can be read: "f4f" becomes "f4f000".
  digits.resize(std::max<size_t>(digits.size(), 6), '0');
  const auto channel = [&](int i) { return HexByte(std::string_view(digits).substr(i * 2, 2)); };
  const int alpha = digits.size() == 8 ? channel(3) : 255;
  return {channel(0) / 255.f, channel(1) / 255.f, channel(2) / 255.f, alpha / 255.f};
}

std::array<float, 3> BlurLevelAlphas(float size) {
  // Level k stands at size (k + 1) / 3 of the way, over the live scene at 0.
  const float x = Clamped(size / MAX_BLUR_SIZE) * static_cast<float>(kBlurLevels.size());
  std::array<float, 3> alphas{};
  for (int k = 0; k < static_cast<int>(alphas.size()); ++k) {
    // A size of 2.5 gives x = 1.5 and the alphas 1, 0.5 and 0.
    alphas[k] = Clamped(x - static_cast<float>(k));
  }
  return alphas;
}

Pixels Halved(const Pixels& pixels) {
  // An odd last column or row is dropped, which keeps the 2 * x + 1 reads inside the picture.
  Pixels half(pixels.width / 2, pixels.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      half.At(x, y) = Average(pixels.At(2 * x, 2 * y), pixels.At(2 * x + 1, 2 * y),
                              pixels.At(2 * x, 2 * y + 1), pixels.At(2 * x + 1, 2 * y + 1));
    }
  }
  return half;
}

std::string PhotoDate(const DateTime& local, LanguageType language) {
  const bool chinese =
      language == LanguageType::Chinese_CHS || language == LanguageType::Chinese_TC;
  if (chinese) return Concat(local.Year(), "/", local.Month(), "/", local.Day());
  return Concat(local.Month(), "/", local.Day(), "/", local.Year());
}

}  // namespace doorstep::chess
