/*
 * Lays out a label's text and draws it from a kept picture. Changing the content or type settings
 * drops the fitted layout, and the next call that measures or draws in the rectangle rebuilds it
 * through FitTo. Draw then makes a new picture only when the scale or ink has moved too far from
 * the last one. The translator and default font are shared by the texts of a run, and installing
 * either leaves existing layouts alone until RefreshTranslatedTexts.
 */
#include "platform/canvas/text.h"

#include <cmath>

#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/canvas/rich_text.h"
#include "platform/canvas/shaped_text.h"
#include "platform/canvas/translator.h"
#include "platform/render/painter.h"

namespace doorstep {

REGISTER_COMPONENT(Text, RectTransform);

namespace {

// How far a text may stick out of its rectangle and still fit.
constexpr float kTolerance = 0.5f;
// A line's height includes air above and below the glyphs, of which this many ems may be lost.
constexpr float kSpareLeading = 0.2f;
// Every renderer can hold a texture of this side; a longer text is drawn less sharply.
constexpr float kLongestPicture = 8000;
// Labels often lie exactly between two pixels, where rounding errors would make them tremble as
// the camera moves. This nudge, in pixels, takes them off the fence.
constexpr float kSnapBias = 0.07f;

struct Language {
  Translator translator;
  std::string font = "Noto Sans CJK SC";
};

float Fraction(Align align) { return align == Align::kStart ? 0 : align == Align::kEnd ? 1 : 0.5f; }

}  // namespace

void InstallTranslator(Translator translator) {
  PerRun<Language>().translator = std::move(translator);
}

// Without a translator the key itself is shown.
std::string Translate(std::string_view key) {
  const Translator& translator = PerRun<Language>().translator;
  return translator ? translator(key) : std::string(key);
}

void RefreshTranslatedTexts() {
  for (const Ref<Text>& text : FindAllOfType<Text>(true)) {
    if (!text->key_.empty()) text->content_ = Translate(text->key_);
    // Texts without a key are laid out again too, since those with no font of their own depend on
    // the default one.
    text->Invalidate();
  }
}

void SetDefaultFont(std::string families) { PerRun<Language>().font = std::move(families); }
const std::string& DefaultFont() { return PerRun<Language>().font; }

// The content at one size, and the picture last made of it.
struct Text::Fitted {
  Vec2 Size() const { return shape->Size(setting); }
  bool FitsIn(Vec2 room) const {
    // One line at size 40 is 50 high; less 8 of leading, it fits a room of 41.5.
    return Size().x <= room.x + kTolerance &&
           Size().y - kSpareLeading * setting.font_size <= room.y + kTolerance;
  }

  std::shared_ptr<const ShapedText> shape;
  LineSetting setting;
  // FitTo lays the text out again when the box no longer has this size.
  Vec2 box_size{0};
  Vec2 top_left{0};

  Sprite picture{};
  Ink ink{};
  // In pixels a unit. The initial 0 gives Draw an error of 1, above both its limits, so the first
  // picture is always made.
  float picture_scale = 0;
  int margin = 0;
};

Text::Text() = default;
Text::~Text() = default;

void Text::Load(const Attributes& attributes) {
  Graphic::Load(attributes);
  attributes.Read("text", content_);
  // Read after "text", so a key that isn't empty wins over it.
  if (attributes.Read("key", key_) && !key_.empty()) content_ = Translate(key_);
  attributes.Read("font", font_);
  attributes.Read("fontSize", font_size_);
  attributes.Read("bold", bold_);
  attributes.Read("align", align_);
  attributes.Read("valign", vertical_align_);
  attributes.Read("wrap", wraps_);
  attributes.Read("rich", rich_);
  attributes.Read("bestFit", best_fit_);
  attributes.Read("minFontSize", best_fit_min_);
  attributes.Read("lineSpacing", line_spacing_);
  attributes.Read("outline", outline_width_);
  attributes.Read("outlineColor", outline_color_);
}

void Text::SetContent(std::string_view content) {
  if (content != content_) Change(content_, std::string(content));
  // Cleared even if the content is the same, so that a change of language no longer replaces it.
  key_.clear();
}

std::string Text::PlainContent() const { return rich_ ? ParseRichText(content_).plain : content_; }

void Text::SetKey(std::string_view key) {
  key_ = key;
  Change(content_, key_.empty() ? std::string() : Translate(key_));
}

void Text::SetBestFitRange(float min, float max) {
  Change(best_fit_min_, min);
  Change(best_fit_max_, max);
}

void Text::SetOutline(float width, Color color) {
  // Text's own Change would drop the fitted layout, which an outline doesn't affect; Draw notices
  // the new outline by comparing inks.
  CanvasElement::Change(outline_width_, width);
  CanvasElement::Change(outline_color_, color);
}

void Text::Invalidate() {
  MarkChanged();
  // The picture goes with the layout, and references returned by FitTo end here.
  fitted_.reset();
  GetRectTransform().InvalidateLayout();
}

Text::Fitted Text::Set(float font_size, float width) const {
  // The typeface only views the family names; both choices are strings that outlive this call.
  const Typeface face{font_.empty() ? DefaultFont() : font_, bold_, rich_};
  // Shaped unwrapped first, as a text that fits on its lines needs no second shaping. The least
  // size of 1 also keeps the division below from dividing by zero.
  Fitted set{ShapedText::Of(content_, face),
             {std::max(font_size, 1.f), line_spacing_, Fraction(align_)}};
  if (wraps_ && set.Size().x > width + kTolerance) {
    // Wrapping is measured in ems: a width of 400 at size 40 is 10.
    set.shape = ShapedText::Of(content_, face, width / set.setting.font_size);
  }
  return set;
}

Text::Fitted& Text::FitTo(const Rect& box) const {
  if (!fitted_ || fitted_->box_size != box.Size()) {
    const auto suits = [&](const Fitted& f) {
      return f.FitsIn(box.Size()) && !f.shape->CutsAWord();
    };
    Fitted best = Set(LargestSize(), box.Width());
    if (best_fit_ && !suits(best) && BestFitMin() < BestFitMax()) {
      // Searches whole sizes for the largest that suits, taking it that sizes below a suitable one
      // suit too. From 24 to 40, with 30 the largest that suits, it tries 32, 28, 30 and 31. The
      // lowest is never tried, and is used even if it doesn't suit.
      int low = static_cast<int>(std::ceil(BestFitMin()));
      for (int high = static_cast<int>(BestFitMax()); low < high;) {
        // Rounded up, or low 24 and high 25 would give 24 again and never end.
        const int middle = (low + high + 1) / 2;
        if (suits(Set(static_cast<float>(middle), box.Width()))) {
          low = middle;
        } else {
          high = middle - 1;
        }
      }
      best = Set(static_cast<float>(low), box.Width());
    }
    best.box_size = box.Size();
    fitted_ = std::make_unique<Fitted>(std::move(best));
  }
  // Worked out on every call, so a box that only moves keeps its layout. Negative when the text is
  // too large: 120 wide in a box of 100, centred, starts 10 left of it.
  const Vec2 spare = box.Size() - fitted_->Size();
  fitted_->top_left = {box.min.x + spare.x * Fraction(align_),
                       box.max.y - spare.y * Fraction(vertical_align_)};
  return *fitted_;
}

Vec2 Text::PreferredSize() const {
  return {PreferredWidth(), PreferredHeight(GetRectTransform().Width())};
}

float Text::PreferredWidth() const {
  return content_.empty() ? 0 : std::ceil(Set(LargestSize(), ShapedText::kNoWrap).Size().x);
}

float Text::PreferredHeight(float width) const {
  // An empty text still takes up one line, 50 high at size 40.
  if (content_.empty()) return LargestSize() * ShapedText::kLineHeight;
  return Set(LargestSize(), width).Size().y;
}

float Text::FittedFontSize() const {
  return FitTo(GetRectTransform().LocalRect()).setting.font_size;
}

int Text::LineCount() const { return FitTo(GetRectTransform().LocalRect()).shape->LineCount(); }

bool Text::Overflows() const {
  const Rect box = GetRectTransform().LocalRect();
  return !content_.empty() && !may_overflow_ && !FitTo(box).FitsIn(box.Size());
}

Rect Text::CaretAt(size_t index) const {
  const Fitted& fitted = FitTo(GetRectTransform().LocalRect());
  // Shaped text measures downwards while local y runs upwards, hence the flip; IndexAt undoes it.
  const Vec2 top = fitted.top_left + fitted.shape->CaretAt(index, fitted.setting) * Vec2{1, -1};
  return {top - Vec2{0, fitted.setting.font_size * ShapedText::kLineHeight}, top};
}

size_t Text::IndexAt(Vec2 local) const {
  const Fitted& fitted = FitTo(GetRectTransform().LocalRect());
  return fitted.shape->IndexAt((local - fitted.top_left) * Vec2{1, -1}, fitted.setting);
}

void Text::Draw(Painter& painter, const Affine& to_world, const Paint& paint) {
  moving_ = false;
  if (content_.empty()) return;
  Fitted& fitted = FitTo(GetRectTransform().CurrentRect());
  const Vec2 size = fitted.Size();
  const Vec2 center = fitted.top_left + size * Vec2{0.5f, -0.5f};
  if (!painter.IsVisible(Rect::Around(center, size + fitted.setting.font_size), to_world)) return;

  // Text of one colour is drawn white and tinted, so that its colour can change for nothing.
  Ink ink{kWhite, outline_color_, outline_enabled_ ? outline_width_ : 0};
  // A tint would also colour the outline and coloured runs, so for those the colour goes into the
  // picture and only the alpha stays in the tint. Fading then needs no new picture.
  Paint tint = paint;
  if (ink.outline_width > 0 || fitted.shape->HasColoredRuns()) {
    ink.color = paint.color.WithAlpha(1);
    tint.color = kWhite.WithAlpha(paint.color.a);
  }

  // While the scale is moving the old picture serves; it is made anew once the scale rests.
  const float scale =
      std::min(painter.PixelScale(to_world), kLongestPicture / std::max(size.x, size.y));
  if (scale <= 0) return;
  // Only the first draw of a frame shifts the scales, so a second draw in that frame comes to the
  // same answer about rest.
  if (scale_frame_ != Clock::Frame()) {
    last_scale_ = std::exchange(frame_scale_, scale);
    scale_frame_ = Clock::Frame();
  }
  const bool at_rest = std::abs(last_scale_ / scale - 1) < 0.001f;
  moving_ = !at_rest;
  const float error = std::abs(fitted.picture_scale / scale - 1);
  // A picture made at scale 1 is stretched while moving to 1.2, an error of 0.17, but replaced at
  // 1.4, where it is 0.29.
  if (error > (at_rest ? 0.001f : 0.25f) || ink != fitted.ink) {
    const float overhang = fitted.setting.font_size * 0.25f + ink.outline_width;
    // Room for glyphs and outline beyond the measured size: at size 40 and scale 2 without an
    // outline, 21 pixels.
    fitted.margin = static_cast<int>(std::ceil(overhang * scale)) + 1;
    fitted.picture =
        Sprite::FromPixels(fitted.shape->Rasterize(fitted.setting, ink, scale, fitted.margin));
    fitted.picture_scale = scale;
    fitted.ink = ink;
  }

  const float margin = static_cast<float>(fitted.margin);
  // Divided by the scale the picture was made at, not the present one, so an older picture still
  // covers the text's true place and size.
  const Vec2 extent = fitted.picture.Size() / fitted.picture_scale;
  const Vec2 corner = fitted.top_left + (Vec2{-margin, margin} + kSnapBias) / fitted.picture_scale;
  painter.DrawSprite(fitted.picture, {corner - Vec2{0, extent.y}, corner + Vec2{extent.x, 0}},
                     to_world, tint);
}

}  // namespace doorstep
