#include "platform/canvas/shaped_text.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/canvas/rich_text.h"

namespace doorstep {
namespace {

// Pango searches the installed fonts anew for every size, so all shaping is done at this one.
constexpr int kEmPixels = 64;
constexpr float kEm = kEmPixels * PANGO_SCALE;
// From the top of a line; this centres both ideographs and capitals.
constexpr float kBaseline = ShapedText::kLineHeight / 2 + 0.37f;
constexpr size_t kCacheGeneration = 1024;
// A generation also ends after this many frames, ten minutes: a text shown once, such as a figure
// that has moved on since, is gone two generations later rather than once a thousand more texts
// came, which in a busy district takes a month of play.
constexpr int64_t kGenerationFrames = int64_t{10} * 60 * Clock::kStepsPerSecond;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};

// Made on first use, so a run that measures no text never opens a font.
struct Shaper {
  Shaper() : context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string("en"));
  }

  std::unique_ptr<PangoContext, Unref> context;
  // When `recent` is full or old it becomes `older`, and what was there and has not been used is
  // dropped.
  std::unordered_map<std::string, std::shared_ptr<const ShapedText>> recent, older;
  int64_t recent_since = 0;  // the frame `recent` was begun in
};

void SetRuns(PangoLayout* layout, const std::vector<RichTextRuns::Run>& runs) {
  Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
  pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(FALSE));
  for (const auto& run : runs) {
    const auto add = [&](PangoAttribute* attribute) {
      attribute->start_index = static_cast<guint>(run.begin);
      attribute->end_index = static_cast<guint>(run.end);
      pango_attr_list_change(list.get(), attribute);
    };
    if (!run.rgba) {
      add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
      continue;
    }
    const auto channel = [&](int shift) -> guint16 { return (*run.rgba >> shift & 0xFF) * 257; };
    add(pango_attr_foreground_new(channel(24), channel(16), channel(8)));
    // Pango takes an alpha of 0 to mean "not set".
    add(pango_attr_foreground_alpha_new(std::max<guint16>(channel(0), 1)));
  }
  pango_layout_set_attributes(layout, list.get());
}

float Pitch(const LineSetting& setting) { return ShapedText::kLineHeight * setting.line_spacing; }

// A character that a line is read by: not a space, and not a mark such as "。" or "，".
bool IsReadable(const char* character) {
  const gunichar c = g_utf8_get_char(character);
  return !g_unichar_isspace(c) && !g_unichar_ispunct(c);
}

// An ideograph stands alone; other readable characters run together into words.
bool StandsAlone(const char* character) { return g_unichar_iswide(g_utf8_get_char(character)); }

// The ideographs and words from `begin` to `end`.
int UnitCount(const char* begin, const char* end) {
  int count = 0;
  bool in_word = false;
  for (const char* c = begin; c < end; c = g_utf8_next_char(c)) {
    const bool word = IsReadable(c) && !StandsAlone(c);
    count += (IsReadable(c) && !word) || (word && !in_word);
    in_word = word;
  }
  return count;
}

// Where to keep the end of a paragraph from, when its last line begins at `at`: the word before a
// word alone, and otherwise the one character before, such as the ideograph before "收。" or the
// letters of a word cut in two. Null if there is nothing before.
const char* UnitBefore(const char* text, const char* at, const char* end) {
  const char* first = at;
  while (first < end && !IsReadable(first)) first = g_utf8_next_char(first);
  const bool word_alone = first < end && !StandsAlone(first);
  const bool cut = at > text && IsReadable(g_utf8_prev_char(at));
  while (at > text && !IsReadable(at = g_utf8_prev_char(at))) {
  }
  if (!IsReadable(at)) return nullptr;
  if (!word_alone || cut) return at;
  while (!StandsAlone(at) && at > text) {
    const char* previous = g_utf8_prev_char(at);
    if (!IsReadable(previous) || StandsAlone(previous)) break;
    at = previous;
  }
  return at;
}

// A paragraph that wraps may not end on a line of one character and its marks ("收。"), of one
// word, or of marks alone: what comes before is kept with them, so that the last line holds two,
// unless the two would not fit. Returns whether the layout was redone.
bool KeepTwoOnLastLines(PangoLayout* layout, float wrap_ems) {
  const char* text = pango_layout_get_text(layout);
  PangoAttrList* authored = pango_layout_get_attributes(layout);
  Owned<PangoAttrList, pango_attr_list_unref> list(authored ? pango_attr_list_copy(authored)
                                                            : pango_attr_list_new());
  bool kept = false;
  for (GSList* node = pango_layout_get_lines_readonly(layout); node; node = node->next) {
    const auto* line = static_cast<PangoLayoutLine*>(node->data);
    const bool last =
        !node->next || static_cast<PangoLayoutLine*>(node->next->data)->is_paragraph_start;
    if (!last || line->is_paragraph_start) continue;
    const char* begin = text + line->start_index;
    const char* end = begin + line->length;
    if (UnitCount(begin, end) >= 2) continue;
    const char* before = UnitBefore(text, begin, end);
    if (!before) continue;
    PangoAttribute* together = pango_attr_allow_breaks_new(FALSE);
    together->start_index = static_cast<guint>(before - text);
    together->end_index = static_cast<guint>(end - text);
    pango_attr_list_insert(list.get(), together);
    kept = true;
  }
  if (!kept) return false;
  Owned<PangoAttrList, pango_attr_list_unref> before(authored ? pango_attr_list_ref(authored)
                                                              : nullptr);
  pango_layout_set_attributes(layout, list.get());
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  if (static_cast<float>(logical.width) / kEm > std::max(wrap_ems, 1.f) + 0.01f) {
    pango_layout_set_attributes(layout, before.get());
  }
  return true;  // Either way the layout was redone, and its lines are new.
}

}  // namespace

struct ShapedText::Data {
  struct Line {
    PangoLayoutLine* glyphs;
    float width;
  };

  void MeasureLines() {
    lines.clear();
    width = 0;
    for (GSList* node = pango_layout_get_lines_readonly(layout.get()); node; node = node->next) {
      auto* line = static_cast<PangoLayoutLine*>(node->data);
      PangoRectangle logical;
      pango_layout_line_get_extents(line, nullptr, &logical);
      lines.push_back({line, static_cast<float>(logical.width) / kEm});
      width = std::max(width, lines.back().width);
    }
  }

  // In ems. Lines that read from the right start there.
  float Indent(const Line& line, float align) const {
    if (align == 0 && line.glyphs->resolved_dir == PANGO_DIRECTION_RTL) align = 1;
    return (width - line.width) * align;
  }

  std::unique_ptr<PangoLayout, Unref> layout;
  std::vector<Line> lines;
  float width = 0;
  bool cuts_a_word = false;
  bool colored = false;
};

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view text, const Typeface& face,
                                                 float wrap_ems) {
  Shaper& shaper = PerRun<Shaper>();
  std::string key =
      fmt::format("{}|{}{}{:.2f}|{}", face.families, face.bold, face.rich, wrap_ems, text);
  if (auto found = shaper.recent.find(key); found != shaper.recent.end()) return found->second;
  const auto old = shaper.older.find(key);
  auto shaped = old != shaper.older.end()
                    ? old->second
                    : std::make_shared<const ShapedText>(text, face, wrap_ems);
  if (shaper.recent.size() >= kCacheGeneration ||
      Clock::Frame() - shaper.recent_since >= kGenerationFrames) {
    shaper.older = std::exchange(shaper.recent, {});
    shaper.recent_since = Clock::Frame();
  }
  shaper.recent.emplace(std::move(key), shaped);
  return shaped;
}

ShapedText::ShapedText(std::string_view text, const Typeface& face, float wrap_ems)
    : data_(std::make_unique<Data>()) {
  data_->layout.reset(pango_layout_new(PerRun<Shaper>().context.get()));
  PangoLayout* layout = data_->layout.get();

  Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), std::string(face.families).c_str());
  pango_font_description_set_weight(font.get(),
                                    face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), kEm);
  pango_layout_set_font_description(layout, font.get());

  const Owned<gchar, g_free> valid(g_utf8_make_valid(std::string(text).c_str(), -1));
  const RichTextRuns parsed =
      face.rich ? ParseRichText(valid.get()) : RichTextRuns{valid.get(), {}};
  pango_layout_set_text(layout, parsed.plain.c_str(), -1);
  SetRuns(layout, parsed.runs);
  data_->colored = std::ranges::any_of(parsed.runs, [](auto& run) { return run.rgba.has_value(); });

  if (wrap_ems != kNoWrap) {
    pango_layout_set_width(layout, static_cast<int>(std::clamp(wrap_ems, 1.f, 1e4f) * kEm));
  }
  data_->MeasureLines();
  if (data_->width > std::max(wrap_ems, 1.f) + 0.01f) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    data_->MeasureLines();
    data_->cuts_a_word = true;
  }
  if (wrap_ems != kNoWrap && KeepTwoOnLastLines(layout, wrap_ems)) data_->MeasureLines();
}

ShapedText::~ShapedText() = default;

int ShapedText::LineCount() const { return static_cast<int>(data_->lines.size()); }
bool ShapedText::CutsAWord() const { return data_->cuts_a_word; }
bool ShapedText::HasColoredRuns() const { return data_->colored; }

std::string_view ShapedText::Line(int index) const {
  const PangoLayoutLine* line = data_->lines.at(index).glyphs;
  return std::string_view(pango_layout_get_text(data_->layout.get()) + line->start_index,
                          line->length);
}

Vec2 ShapedText::Size(const LineSetting& setting) const {
  const float height = kLineHeight + static_cast<float>(LineCount() - 1) * Pitch(setting);
  return Vec2{data_->width, height} * setting.font_size;
}

Vec2 ShapedText::CaretAt(size_t index, const LineSetting& setting) const {
  int line = 0;
  int x = 0;
  pango_layout_index_to_line_x(data_->layout.get(), static_cast<int>(index), FALSE, &line, &x);
  line = std::clamp(line, 0, LineCount() - 1);
  const float indent = data_->Indent(data_->lines[line], setting.align);
  return Vec2{indent + static_cast<float>(x) / kEm, static_cast<float>(line) * Pitch(setting)} *
         setting.font_size;
}

size_t ShapedText::IndexAt(Vec2 point, const LineSetting& setting) const {
  point /= setting.font_size;
  const auto& line =
      data_->lines[std::clamp(static_cast<int>(point.y / Pitch(setting)), 0, LineCount() - 1)];
  const float x = (point.x - data_->Indent(line, setting.align)) * kEm;
  int index = 0;
  int characters_past = 0;
  pango_layout_line_x_to_index(line.glyphs, static_cast<int>(x), &index, &characters_past);
  const char* text = pango_layout_get_text(data_->layout.get());
  return static_cast<size_t>(g_utf8_offset_to_pointer(text + index, characters_past) - text);
}

Pixels ShapedText::Rasterize(const LineSetting& setting, const Ink& ink, float scale,
                             int margin) const {
  const Vec2 size = Size(setting) * scale;
  Pixels pixels(static_cast<int>(std::ceil(size.x)) + 2 * margin,
                static_cast<int>(std::ceil(size.y)) + 2 * margin);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data.data()), CAIRO_FORMAT_ARGB32, pixels.width,
      pixels.height, pixels.width * 4));
  const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
  cairo_t* cairo = owner.get();

  const double em = setting.font_size * scale;
  cairo_translate(cairo, margin, margin);
  cairo_scale(cairo, em / kEmPixels, em / kEmPixels);
  const auto for_each_line = [&](void (*draw)(cairo_t*, PangoLayoutLine*)) {
    double baseline = kBaseline;
    for (const Data::Line& line : data_->lines) {
      cairo_move_to(cairo, data_->Indent(line, setting.align) * kEmPixels,
                    std::round(baseline * em) / em * kEmPixels);
      draw(cairo, line.glyphs);
      baseline += Pitch(setting);
    }
  };
  const auto set_color = [&](Color c) { cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a); };

  if (ink.outline_width > 0) {
    for_each_line(pango_cairo_layout_line_path);
    set_color(ink.outline_color);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * ink.outline_width / setting.font_size * kEmPixels);
    cairo_stroke(cairo);
  }
  set_color(ink.color);
  for_each_line(pango_cairo_show_layout_line);
  cairo_surface_flush(surface.get());
  return pixels;
}

}  // namespace doorstep
