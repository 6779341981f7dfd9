#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/pixels.h"

namespace doorstep {

struct SpriteData;

// The borders of a picture that keep their size when it is stretched, in picture units.
struct Slice {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// A cheap, copyable handle to a picture: a drawing loaded by path (without its extension), or
// pixels made at run time. A drawing is rasterised only when it is first painted, at the size it
// has on the screen. The empty sprite tests false, has no size and paints nothing.
class Sprite {
 public:
  Sprite() = default;

  // A missing picture is a fault and gives the empty sprite.
  static Sprite Load(std::string_view path);
  // The quiet look-up, for pictures that may be absent.
  static Sprite Find(std::string_view path);
  // One pixel is one picture unit.
  static Sprite FromPixels(Pixels pixels, Vec2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100);
  // From a PNG or JPEG file's bytes; the empty sprite if they are not a picture.
  static Sprite FromImageBytes(std::string_view bytes);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for a sprite made from pixels.
  const std::string& Path() const;
  // The last step of the path.
  std::string_view Name() const;
  // In picture units, which are canvas units.
  Vec2 Size() const;
  // From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 Pivot() const;
  // Picture units per world unit.
  float PixelsPerUnit() const;
  Slice Borders() const;
  // The picture's rectangle around its pivot, in world units.
  Rect Bounds() const;

  // The opacity at `uv`, where (0, 0) is the bottom left and (1, 1) the top right.
  float AlphaAt(Vec2 uv) const;
  // One pixel per picture unit.
  Pixels ToPixels() const;

  // Steps in a whole turn of `Turned`.
  static constexpr int kTurns = 48;
  // The drawing turned anticlockwise about its pivot by the step nearest `degrees`, to be drawn
  // upright in place of this one turned: software OpenGL fills an upright picture on its quick
  // path, and a turned one's triangles send everything that shares their part of the screen down
  // the slow one. Empty where this is not a drawing, is sliced, or has ink that would leave its
  // bounds as it turns.
  Sprite Turned(float degrees) const;

 private:
  friend class Painter;
  explicit Sprite(std::shared_ptr<SpriteData> data) : data_(std::move(data)) {}

  std::shared_ptr<SpriteData> data_;
};

// Lets a template give a sprite by its path; the empty text is the empty sprite.
bool ParseValue(std::string_view path, Sprite& value);

}  // namespace doorstep
