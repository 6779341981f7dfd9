/*
 * Holds the longer geometry and colour routines: capped steps, building and inverting 2D
 * transforms, and reading colours from text.
 */
#include "platform/base/math.h"

#include <charconv>
#include <utility>

namespace doorstep {

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float max_step) {
  const float distance = glm::distance(from, to);
  // Zero distance has its own test because a negative max_step would get past the first one and
  // divide by zero.
  return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec2(0);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // The centre maps to the centre, and each side is the sum of both axes' extents: 4 by 2 turned
  // 90 degrees gives 2 by 4.
  return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Also catches subnormal, infinite and NaN determinants, which would spoil the divisions below.
  if (!std::isnormal(determinant)) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Comes last because it needs the inverted axes.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite},         {"black", kBlack},         {"clear", kClear},
      {"red", Rgb(0xEF6F61)},    {"green", Rgb(0x6DB83F)},  {"blue", Rgb(0x4AA8D8)},
      {"yellow", Rgb(0xFFC93C)}, {"orange", Rgb(0xF2A65A)}, {"grey", Rgb(0x7B7161)}};
  for (const auto& [name, color] : kNamed) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is not a hex digit.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  switch (text.size()) {
    case 3:
      // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88/255.
      return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
    case 6:
      return Rgb(bits);
    case 8:
      return Rgb(bits >> 8, (bits & 255) / 255.f);
    default:
      return std::nullopt;
  }
}

}  // namespace doorstep
