#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/graphic.h"

namespace doorstep {

// A label. It wraps at its rectangle's width and, when it still does not fit, shrinks towards its
// least size. <color=#RRGGBB> and <b> are its only tags. Attributes: key or text, fontSize, bold,
// font, align, valign, wrap, bestFit, minFontSize, lineSpacing, outline, outlineColor, rich.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& Content() const { return content_; }
  void SetContent(std::string_view content);
  // The content without its tags.
  std::string PlainContent() const;
  // Shows the key's text, and follows the language until other content is set.
  void SetKey(std::string_view key);
  const std::string& Key() const { return key_; }

  // Font families, separated by commas; empty for the default.
  void SetFont(std::string_view families) { Change(font_, std::string(families)); }
  const std::string& Font() const { return font_; }
  float FontSize() const { return font_size_; }
  void SetFontSize(float size) { Change(font_size_, size); }
  void SetBold(bool bold) { Change(bold_, bold); }
  float LineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing) { Change(line_spacing_, spacing); }
  Align Alignment() const { return align_; }
  void SetAlignment(Align align) { Change(align_, align); }
  void SetVerticalAlignment(Align align) { Change(vertical_align_, align); }
  bool Wraps() const { return wraps_; }
  void SetWraps(bool wraps) { Change(wraps_, wraps); }
  void SetRich(bool rich) { Change(rich_, rich); }

  bool BestFit() const { return best_fit_; }
  void SetBestFit(bool best_fit) { Change(best_fit_, best_fit); }
  // Unless they are set, the range runs from three fifths of the font size up to it.
  float BestFitMin() const { return best_fit_min_ > 0 ? best_fit_min_ : font_size_ * 0.6f; }
  float BestFitMax() const { return best_fit_max_ > 0 ? best_fit_max_ : font_size_; }
  void SetBestFitRange(float min, float max);

  void SetOutline(float width, Color color);
  void SetOutlineEnabled(bool enabled) { CanvasElement::Change(outline_enabled_, enabled); }

  // The width on one line, and the height when wrapped at the present width.
  Vec2 PreferredSize() const;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  // As it is shown in its rectangle.
  float FittedFontSize() const;
  int LineCount() const;
  bool Overflows() const;
  // For a label that slides behind a mask, and so never counts as overflowing.
  void SetMayOverflow(bool may) { may_overflow_ = may; }

  // The caret before byte `index`, in local coordinates and with no width; and the reverse.
  Rect CaretAt(size_t index) const;
  size_t IndexAt(Vec2 local) const;

  void Draw(Painter& painter, const Affine& to_world, const Paint& paint) override;
  // While its scale moves, the picture is made anew in the first frame that it rests.
  bool Moving() const override { return moving_; }

 protected:
  void Load(const Attributes& attributes) override;

 private:
  friend void RefreshTranslatedTexts();
  struct Fitted;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  void Invalidate();
  float LargestSize() const { return best_fit_ ? BestFitMax() : font_size_; }
  Fitted Set(float font_size, float width) const;
  Fitted& FitTo(const Rect& box) const;

  std::string content_;
  std::string key_;
  std::string font_;
  float font_size_ = 40;
  float line_spacing_ = 1;
  float best_fit_min_ = 0;
  float best_fit_max_ = 0;
  float outline_width_ = 0;
  Color outline_color_ = kBlack;
  Align align_ = Align::kCenter;
  Align vertical_align_ = Align::kCenter;
  bool bold_ = false;
  bool wraps_ = true;
  bool rich_ = true;
  bool best_fit_ = true;
  bool may_overflow_ = false;
  bool outline_enabled_ = true;
  bool moving_ = false;
  // The scale of the last frame that drew the text, and of this one: every draw of a frame gives
  // the same picture, as a kept frame compared with one drawn whole needs. They outlive the fitted
  // content, so that a label given new words at rest is not taken for one whose scale moves.
  float last_scale_ = 0;
  float frame_scale_ = 0;
  int64_t scale_frame_ = -1;
  mutable std::unique_ptr<Fitted> fitted_;
};

}  // namespace doorstep
