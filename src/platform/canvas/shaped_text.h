#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/pixels.h"

namespace doorstep {

// What decides which glyphs a text gets.
struct Typeface {
  std::string_view families;
  bool bold = false;
  bool rich = true;
};

// Where the lines of a text go, in the units of its font size.
struct LineSetting {
  float font_size = 40;
  float line_spacing = 1;
  float align = 0;  // 0 sets lines to the left, 0.5 centres them, 1 sets them to the right.
};

// How a text is inked.
struct Ink {
  Color color{1, 1, 1, 1};
  Color outline_color{0, 0, 0, 1};
  float outline_width = 0;

  bool operator==(const Ink&) const = default;
};

// A text turned into glyphs and broken into lines. It is shaped once, without hinting, and measured
// in ems, so the same object serves every font size and window size and layout is the same with or
// without a screen. Lines have one height whichever fonts they fall back to.
class ShapedText {
 public:
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();
  static constexpr float kLineHeight = 1.25f;

  // Recently used texts come from a cache.
  static std::shared_ptr<const ShapedText> Of(std::string_view text, const Typeface& face,
                                              float wrap_ems = kNoWrap);

  ShapedText(std::string_view text, const Typeface& face, float wrap_ems);
  ~ShapedText();

  int LineCount() const;
  // The plain text of a line, as it was broken.
  std::string_view Line(int index) const;
  Vec2 Size(const LineSetting& setting) const;
  // Whether a word was wider than the line and had to be cut.
  bool CutsAWord() const;
  bool HasColoredRuns() const;

  // The top of the caret before byte `index`, measured right and down from the top left corner.
  Vec2 CaretAt(size_t index, const LineSetting& setting) const;
  size_t IndexAt(Vec2 point, const LineSetting& setting) const;

  // Draws at `scale` pixels a unit, with the text's top left corner `margin` pixels in from the
  // picture's and as much room on the other sides.
  Pixels Rasterize(const LineSetting& setting, const Ink& ink, float scale, int margin) const;

 private:
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace doorstep
