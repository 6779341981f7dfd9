/*
 * Finds pictures by path, or makes them from pixels, and answers questions about their size and
 * opacity. A path is read once per run into a SpriteData that its handles share, and only the root
 * tag's numbers are parsed at that point. Pixels of a drawing are made on demand: a coarse copy is
 * kept for alpha tests, while ToPixels rasterises at full width each time.
 */
#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <initializer_list>
#include <map>

#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/render/sprite_data.h"
#include "platform/render/surface.h"

namespace doorstep {
namespace {

// Alpha tests read a copy that is at most this many pixels across.
constexpr float kAlphaMaskWidth = 256;

// Every path asked for so far; a miss is remembered as null.
struct SpriteLibrary {
  // The transparent comparison lets a string_view be looked up without first building a string.
  std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> by_path;
};

std::shared_ptr<SpriteData> ReadDrawing(std::string_view path) {
  std::optional<std::string> svg = Assets::Read(fmt::format("{}.svg", path));
  if (!svg) return nullptr;
  auto data = std::make_shared<SpriteData>();
  data->path = path;
  data->svg = std::move(*svg);

  std::string_view tag = data->svg;
  // With no "<svg" in the text, find gives npos and the whole text is dropped. The tag is then
  // empty, the size stays 0 and the check below faults.
  tag.remove_prefix(std::min(tag.find("<svg"), tag.size()));
  tag = tag.substr(0, tag.find('>'));
  Slice& slice = data->borders;
  ReadRootNumbers(tag, "width", {&data->size.x});
  ReadRootNumbers(tag, "height", {&data->size.y});
  ReadRootNumbers(tag, "data-pivot", {&data->pivot.x, &data->pivot.y});
  ReadRootNumbers(tag, "data-ppu", {&data->pixels_per_unit});
  ReadRootNumbers(tag, "data-slice", {&slice.left, &slice.bottom, &slice.right, &slice.top});
  if (data->size.x > 0 && data->size.y > 0 && data->pixels_per_unit > 0) return data;
  Fault("{}.svg is not a drawing with a width and a height", path);
  return nullptr;
}

}  // namespace

// Reads the numbers of one attribute of the root tag. Only the rasteriser needs the rest of a file.
void ReadRootNumbers(std::string_view tag, std::string_view name,
                     std::initializer_list<float*> into) {
  // The leading space keeps "width" from matching the end of a longer name such as "stroke-width".
  const size_t at = tag.find(fmt::format(" {}=", name));
  if (at == std::string_view::npos) return;
  // The 2 counts the space and the equals sign, so this points at the opening quote. In
  // data-pivot="0.5 0.25" the first number is read just after the quote, and parsing stops at the
  // space, which the second read skips.
  const char* next = tag.data() + at + name.size() + 2;
  const char* const end = tag.data() + tag.size();
  for (float* number : into) {
    // Each number follows one quote or space.
    if (next < end) next = std::from_chars(next + 1, end, *number).ptr;
  }
}

Pixels RasteriseDrawing(std::string_view svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return {};
  // A height of 0 lets the width alone set the scale, keeping the drawing's proportions. The
  // stream reads straight from `svg`, which must outlive this call.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
  SDL_RWclose(stream);
  return TakeSurface(surface);
}

Pixels SpriteData::Rasterise(int width) const { return RasteriseDrawing(svg, width); }

Sprite Sprite::Find(std::string_view path) {
  auto& known = PerRun<SpriteLibrary>().by_path;
  auto entry = known.find(path);
  // A null result is stored too, so a missing file is not looked for again in this run.
  if (entry == known.end()) entry = known.emplace(path, ReadDrawing(path)).first;
  return Sprite(entry->second);
}

Sprite Sprite::Load(std::string_view path) {
  Sprite sprite = Find(path);
  if (!sprite) Fault("Missing picture \"{}\"", path);
  return sprite;
}

bool ParseValue(std::string_view path, Sprite& value) {
  value = path.empty() ? Sprite() : Sprite::Find(path);
  // False only for a path that was given but not found; an empty path is a valid value.
  return value || path.empty();
}

Sprite Sprite::FromPixels(Pixels pixels, Vec2 pivot, float pixels_per_unit) {
  if (pixels.Empty()) return {};
  auto data = std::make_shared<SpriteData>();
  data->size = Vec2(pixels.width, pixels.height);
  data->pivot = pivot;
  data->pixels_per_unit = pixels_per_unit;
  data->pixels = std::move(pixels);
  return Sprite(std::move(data));
}

Sprite Sprite::FromImageBytes(std::string_view bytes) {
  return FromPixels(Pixels::Decode(bytes).value_or(Pixels()));
}

const std::string& Sprite::Path() const {
  static const std::string kNone;
  return data_ ? data_->path : kNone;
}

std::string_view Sprite::Name() const {
  const std::string_view path = Path();
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

Vec2 Sprite::Size() const { return data_ ? data_->size : Vec2(0); }
Vec2 Sprite::Pivot() const { return data_ ? data_->pivot : Vec2(0.5f); }
float Sprite::PixelsPerUnit() const { return data_ ? data_->pixels_per_unit : 100; }
Slice Sprite::Borders() const { return data_ ? data_->borders : Slice(); }

Rect Sprite::Bounds() const {
  if (!data_) return {};
  // A 200 by 100 picture at 100 pixels per unit with a central pivot spans (-1, -0.5) to (1, 0.5).
  const Vec2 size = data_->size / data_->pixels_per_unit;
  const Vec2 corner = -data_->pivot * size;
  return {corner, corner + size};
}

float Sprite::AlphaAt(Vec2 uv) const {
  if (!data_ || uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return 0;
  Pixels& pixels = data_->pixels;
  if (pixels.Empty()) {
    // Written into the shared data, so later tests through any handle to this picture reuse it.
    pixels = data_->Rasterise(static_cast<int>(std::min(data_->size.x, kAlphaMaskWidth)));
    if (pixels.Empty()) return 0;
  }
  // A uv of exactly 1 would land one past the end: with 256 pixels, 256 is brought back to 255.
  // The y is turned over because rows run from the top down.
  const int x = std::min(static_cast<int>(uv.x * pixels.width), pixels.width - 1);
  const int y = std::min(static_cast<int>((1 - uv.y) * pixels.height), pixels.height - 1);
  return (pixels.At(x, y) >> 24) / 255.f;
}

Pixels Sprite::ToPixels() const {
  if (!data_) return {};
  // A drawing's `pixels` may hold the coarse alpha copy, so it is not used here.
  return data_->IsDrawing() ? data_->Rasterise(static_cast<int>(std::ceil(data_->size.x)))
                            : data_->pixels;
}

}  // namespace doorstep
