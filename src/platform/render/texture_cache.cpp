#include "platform/render/texture_cache.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/base/fault.h"
#include "platform/render/driver_texture.h"
#include "platform/render/screen.h"
#include "platform/render/surface.h"

namespace doorstep {
namespace {

using Kind = TexturePage::Kind;

constexpr float kStepsPerOctave = 3;
// How far, in steps, a picture may be enlarged before the next resolution is taken.
constexpr float kStepTolerance = 0.1f;
constexpr float kLargestSide = 4000;
// Making a larger page takes software OpenGL longer than a frame.
constexpr int kPageSide = 1024;
constexpr size_t kMostPixelPages = 4;
constexpr size_t kMemoryBudget = size_t{192} << 20;
constexpr size_t kJobsAtOnce = 24;
// Software OpenGL draws on every core, so a few threads are enough.
constexpr int kRasterThreads = 2;
constexpr size_t kUploadedPixelsPerFrame = 400'000;
// Below this many pixels a hull's extra triangles cost more than the corners they cut.
constexpr int kSmallestHullArea = 96 * 96;

uint32_t Grey(uint32_t pixel) {
  const uint32_t light =
      (77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8;
  return (pixel & 0xFF000000) | light * 0x010101;
}

// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the page.
Pixels WithMargin(const Pixels& pixels) {
  Pixels padded(pixels.width + 2, pixels.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const size_t source_row = std::clamp(y - 1, 0, pixels.height - 1);
    const uint32_t* from = &pixels.data[source_row * pixels.width];
    uint32_t* to = &padded.At(0, y);
    to[0] = from[0];
    std::copy_n(from, pixels.width, to + 1);
    to[pixels.width + 1] = from[pixels.width - 1];
  }
  return padded;
}

// Keeps the part of a convex polygon where dot(point, normal) <= limit.
void Cut(std::vector<Vec2>& polygon, Vec2 normal, float limit) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    const float over_a = a.x * normal.x + a.y * normal.y - limit;
    const float over_b = b.x * normal.x + b.y * normal.y - limit;
    if (over_a <= 0) kept.push_back(a);
    if (over_a * over_b < 0) kept.push_back(a + (b - a) * (over_a / (over_a - over_b)));
  }
  polygon = std::move(kept);
}

// The ink's outline along the upright and the isometric directions. `covered` is the part of
// `pixels` that the picture takes, which may end in the middle of a row.
std::vector<Vec2> InkHull(const Pixels& pixels, Vec2 covered) {
  constexpr int kNormals[][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                 {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};
  const int sides = pixels.width * pixels.height < kSmallestHullArea ? 4 : 8;
  std::vector<int> limits(sides, INT_MIN);
  for (int y = 0; y < pixels.height; ++y) {
    const uint32_t* row = &pixels.data[static_cast<size_t>(y) * pixels.width];
    int first = 0;
    int last = pixels.width - 1;
    while (first <= last && row[first] == 0) ++first;
    while (last > first && row[last] == 0) --last;
    if (first > last) continue;
    for (int i = 0; i < sides; ++i) {
      // The pixel's far corner, and one pixel more for what filtering smears.
      const auto [nx, ny] = kNormals[i];
      const int reach = nx * (nx > 0 ? last + 2 : first - 1) + ny * (ny > 0 ? y + 2 : y - 1);
      limits[i] = std::max(limits[i], reach);
    }
  }
  if (limits[0] == INT_MIN) return {};

  std::vector<Vec2> hull{{0, 0}, {covered.x, 0}, covered, {0, covered.y}};
  for (int i = 0; i < sides; ++i) {
    Cut(hull, Vec2(kNormals[i][0], kNormals[i][1]), static_cast<float>(limits[i]));
  }
  for (Vec2& point : hull) point = {point.x / covered.x, 1 - point.y / covered.y};
  return hull;
}

// A box about the middle in which the picture is wholly opaque, in uv: the middle row's run of
// opaque pixels, less some of each end so that rounded corners leave more rows, and the rows above
// and below that are opaque across it; whichever cut leaves the most. One pixel in from every
// side, for what filtering smears. Nothing if the middle is not opaque.
bool AddsLight(const Pixels& pixels) {
  return std::ranges::any_of(pixels.data, [](uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    return (pixel >> 16 & 255) > alpha || (pixel >> 8 & 255) > alpha || (pixel & 255) > alpha;
  });
}

Rect OpaqueMiddle(const Pixels& pixels, Vec2 covered) {
  const int width = std::min(pixels.width, static_cast<int>(covered.x));
  const int height = std::min(pixels.height, static_cast<int>(covered.y));
  auto opaque = [&](int x, int y) { return pixels.At(x, y) >> 24 == 255; };
  const int middle_x = width / 2;
  const int middle_y = height / 2;
  if (width < 8 || height < 8 || !opaque(middle_x, middle_y)) return {};
  int run_left = middle_x;
  int run_right = middle_x;
  while (run_left > 0 && opaque(run_left - 1, middle_y)) --run_left;
  while (run_right + 1 < width && opaque(run_right + 1, middle_y)) ++run_right;

  Rect best;
  float best_area = 0;
  for (int cut : {0, 16, 8, 4}) {
    const int trim = cut == 0 ? 0 : (run_right - run_left) / cut;
    const int left = run_left + trim;
    const int right = run_right - trim;
    auto row_opaque = [&](int y) {
      for (int x = left; x <= right; ++x) {
        if (!opaque(x, y)) return false;
      }
      return true;
    };
    int top = middle_y;
    int bottom = middle_y;
    while (top > 0 && row_opaque(top - 1)) --top;
    while (bottom + 1 < height && row_opaque(bottom + 1)) ++bottom;
    // One pixel in, as a box of pixel edges.
    const Vec2 low(left + 1, top + 1);
    const Vec2 high(right, bottom);
    const float area = (high.x - low.x) * (high.y - low.y);
    if (high.x <= low.x || high.y <= low.y || area <= best_area) continue;
    best_area = area;
    // Rows of pixels start at the top, and v at the bottom.
    best = {{low.x / covered.x, 1 - high.y / covered.y},
            {high.x / covered.x, 1 - low.y / covered.y}};
  }
  return best;
}

// The folder that a picture's file is in: the pieces of one figure, or one panel's pictures.
std::string_view FamilyOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

bool TexturePage::Reserve(SDL_Rect& place) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
    return s.height >= place.h && s.height <= place.h * 4 / 3 + 8 && s.used + place.w <= width;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + place.h > height) return false;
    shelf = shelves.insert(shelves.end(), {top, std::min((place.h + 7) / 8 * 8, height - top), 0});
  }
  place.x = std::exchange(shelf->used, shelf->used + place.w);
  place.y = shelf->top;
  return true;
}

TextureCache::TextureCache(SDL_Renderer* renderer, SDL_BlendMode blend_mode)
    : renderer_(renderer), blend_mode_(blend_mode), rasteriser_(kRasterThreads) {}

TextureCache::~TextureCache() {
  if (spare_text_page_) SDL_DestroyTexture(spare_text_page_);
}

void TextureCache::BeginFrame(bool exact) {
  const float canvas_scale = Screen::CanvasScale();
  if (exact != exact_ || canvas_scale != canvas_scale_) ++settings_changes_;
  exact_ = exact;
  canvas_scale_ = canvas_scale;
  Evict();
  ++frame_;
  Sharpen();
}

int TextureCache::WidthFor(const SpriteData& sprite, float scale) const {
  if (!sprite.IsDrawing()) return sprite.pixels.width;
  const float wanted = std::log2(std::max(scale / canvas_scale_, 1.0f / 32)) * kStepsPerOctave;
  const float stepped =
      canvas_scale_ * std::exp2(std::ceil(wanted - kStepTolerance) / kStepsPerOctave);
  const float largest = kLargestSide / std::max(sprite.size.x, sprite.size.y);
  return std::max(2, static_cast<int>(std::lround(sprite.size.x * std::min(stepped, largest))));
}

void TextureCache::StartNoting() {
  noting_ = true;
  noted_.clear();
}

std::vector<PictureDrawn> TextureCache::TakeNoted() {
  noting_ = false;
  std::ranges::sort(noted_, {}, &PictureDrawn::sprite);
  const auto [end, _] = std::ranges::unique(noted_);
  noted_.erase(end, noted_.end());
  return std::exchange(noted_, {});
}

const Raster* TextureCache::Get(SpriteData& sprite, float scale, bool grey) {
  const Raster* raster = Choose(sprite, scale, grey);
  // Noted after the choice, which may have sent a raster for it.
  if (noting_) noted_.push_back({&sprite, sprite.weak_from_this(), sprite.uploads});
  return raster;
}

const Raster* TextureCache::Choose(SpriteData& sprite, float scale, bool grey) {
  const int width = WidthFor(sprite, scale);
  // A raster that is too coarse looks worse than one that is too fine.
  auto misfit = [&](const Raster& r) {
    return r.width < width ? 2 * (width - r.width) : r.width - width;
  };
  const Raster* best = nullptr;
  for (const Raster& raster : sprite.rasters) {
    if (raster.grey != grey || raster.page_alive.expired()) continue;
    if (!best || misfit(raster) < misfit(*best)) best = &raster;
  }
  if (!best || (exact_ && best->width != width)) {
    const Raster* made = nullptr;
    if (!sprite.IsDrawing()) {
      made = Upload(sprite, sprite.pixels, width, grey);
    } else if (!(made = TakeAhead(sprite, width, grey))) {
      ++counts_.made_at_once;
      made = Upload(sprite, sprite.Rasterise(width), width, grey);
    }
    if (!made || made->width != width) ++stop_gaps_;
    return made;
  }
  if (best->width != width) ++stop_gaps_;
  if (best->width != width && sprite.job == 0 && out_.size() < kMostAhead + kJobsAtOnce) {
    // What is on the screen goes before what may come into view.
    Send(sprite, width, grey, /*priority=*/-1);
  }
  best->page->last_used = frame_;
  return best;
}

void TextureCache::Prepare(SpriteData& sprite, float scale, bool grey, float priority) {
  if (!sprite.IsDrawing() || sprite.job != 0 || out_.size() >= kMostAhead) return;
  auto drawable = [&](const Raster& r) { return r.grey == grey && !r.page_alive.expired(); };
  if (std::ranges::any_of(sprite.rasters, drawable)) return;
  Send(sprite, WidthFor(sprite, scale), grey, priority);
}

void TextureCache::Send(SpriteData& sprite, int width, bool grey, float priority) {
  // The thread gets a copy of the drawing's text, never the sprite.
  sprite.job = rasteriser_.Submit(std::make_shared<const std::string>(sprite.svg), width, priority);
  sprite.job_width = width;
  sprite.job_grey = grey;
  out_.emplace(sprite.job, Job{sprite.weak_from_this(), width, grey, {}});
}

// The drawing made on another thread, if one is on its way, waiting for it if a thread is on it. A
// frame that is not exact takes it at any width and sharpens it later.
const Raster* TextureCache::TakeAhead(SpriteData& sprite, int width, bool grey) {
  const uint64_t id = sprite.job;
  if (id == 0 || sprite.job_grey != grey || (exact_ && sprite.job_width != width)) return nullptr;
  const auto found = out_.find(id);
  if (found == out_.end()) return nullptr;
  Job job = std::move(found->second);
  out_.erase(found);
  sprite.job = 0;
  if (std::erase(finished_, id) == 0) {
    std::optional<Pixels> pixels = rasteriser_.Await(id);
    // It had not begun.
    if (!pixels) return nullptr;
    job.result = std::move(*pixels);
  }
  ++counts_.made_ahead;
  return Upload(sprite, job.result, job.width, grey);
}

TextureCache::Counts TextureCache::GetCounts() const {
  Counts counts = counts_;
  counts.on_their_way = out_.size();
  return counts;
}

const Raster* TextureCache::Upload(SpriteData& sprite, const Pixels& pixels, int width, bool grey) {
  if (pixels.Empty()) return nullptr;
  ++uploads_;
  ++sprite.uploads;
  Pixels padded = WithMargin(pixels);
  if (grey) std::ranges::transform(padded.data, padded.data.begin(), Grey);
  if (blend_mode_ == SDL_BLENDMODE_BLEND) {
    std::ranges::transform(padded.data, padded.data.begin(), Unpremultiply);
  }
  SDL_Rect place{0, 0, padded.width, padded.height};
  const auto page =
      FindRoom(sprite.IsDrawing() ? Kind::kDrawings : Kind::kPixels, place, FamilyOf(sprite.path));
  if (!page) return nullptr;
  SDL_UpdateTexture(page->texture, &place, padded.data.data(), padded.width * 4);
  page->last_used = frame_;

  const Vec2 covered(width, std::min<float>(pixels.height, sprite.size.y * width / sprite.size.x));
  const Vec2 page_size(page->width, page->height);
  std::erase_if(sprite.rasters, [&](const Raster& raster) {
    return raster.page_alive.expired() || (raster.width == width && raster.grey == grey);
  });
  return &sprite.rasters.emplace_back(Raster{
      .width = width,
      .grey = grey,
      .page = page.get(),
      .page_alive = page,
      .origin = Vec2(place.x + 1, place.y + 1 + covered.y) / page_size,
      .extent = Vec2(covered.x, -covered.y) / page_size,
      .hull = InkHull(pixels, covered),
      .opaque = OpaqueMiddle(pixels, covered),
      .adds_light = blend_mode_ != SDL_BLENDMODE_BLEND && AddsLight(pixels),
  });
}

std::shared_ptr<TexturePage> TextureCache::FindRoom(Kind kind, SDL_Rect& place,
                                                    std::string_view family) {
  if (place.w > kPageSide || place.h > kPageSide / 3) kind = Kind::kSingle;
  if (kind == Kind::kSingle) return MakePage(kind, place);
  // A picture goes where the last of its family went while there is room there, so that the
  // pieces of a figure are drawn from one texture: a box in which it moves is then a call or two
  // of the driver's, not one for each of its pieces.
  const auto last = family.empty() ? family_pages_.end() : family_pages_.find(family);
  if (last != family_pages_.end()) {
    const std::shared_ptr<TexturePage> page = last->second.lock();
    if (page && page->kind == kind && page->Reserve(place)) return page;
  }
  std::shared_ptr<TexturePage> found;
  for (auto page = pages_.rbegin(); !found && page != pages_.rend(); ++page) {
    if ((*page)->kind == kind && (*page)->Reserve(place)) found = *page;
  }
  if (!found) found = MakePage(kind, place);
  if (found && !family.empty()) {
    if (last != family_pages_.end()) {
      last->second = found;
    } else {
      family_pages_.emplace(family, found);
    }
  }
  return found;
}

std::shared_ptr<TexturePage> TextureCache::MakePage(Kind kind, SDL_Rect& place) {
  const int width = kind == Kind::kSingle ? place.w : kPageSide;
  const int height = kind == Kind::kSingle ? place.h : kPageSide;
  SDL_Texture* texture = kind == Kind::kPixels ? std::exchange(spare_text_page_, nullptr) : nullptr;
  if (!texture) {
    texture = MakeDriverTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
      Fault("No texture of {} x {} pixels: {}", width, height, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture, blend_mode_);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  auto page = pages_.emplace_back(std::make_shared<TexturePage>());
  ++page_changes_;
  page->texture = texture;
  page->kind = kind;
  page->width = width;
  page->height = height;
  page->Reserve(place);
  return page;
}

void TextureCache::Sharpen() {
  for (Rasteriser::Done& done : rasteriser_.TakeFinished()) {
    const auto job = out_.find(done.id);
    if (job == out_.end()) continue;
    job->second.result = std::move(done.pixels);
    finished_.push_back(done.id);
  }
  for (size_t sent = 0; !finished_.empty() && sent < kUploadedPixelsPerFrame;) {
    const auto found = out_.find(finished_.front());
    finished_.pop_front();
    const Job job = std::move(found->second);
    out_.erase(found);
    const std::shared_ptr<SpriteData> sprite = job.sprite.lock();
    if (!sprite) continue;
    sprite->job = 0;
    Upload(*sprite, job.result, job.width, job.grey);
    ++counts_.made_ahead;
    sent += job.result.data.size();
  }
}

void TextureCache::Evict() {
  // One label that never changes would keep a page of dead text alive, so the oldest goes anyway.
  auto holds_pixels = [](const auto& page) { return page->kind == Kind::kPixels; };
  if (static_cast<size_t>(std::ranges::count_if(pages_, holds_pixels)) > kMostPixelPages) {
    const auto oldest = std::ranges::find_if(pages_, holds_pixels);
    // Its texture is the next page of text's. A texture dropped and another made left the driver's
    // 4 MiB to the heap, where what the district's loads take between two pages could split it,
    // and the next page then grew the heap by its size: resident memory rose a page at a time.
    if (spare_text_page_) SDL_DestroyTexture(spare_text_page_);
    spare_text_page_ = std::exchange((*oldest)->texture, nullptr);
    pages_.erase(oldest);
    ++page_changes_;
    ++page_drops_;
  }
  while (Bytes() > kMemoryBudget) {
    const auto stalest = std::ranges::min_element(pages_, {}, &TexturePage::last_used);
    // What the last frame showed stays, unless pages kept by a few pictures have piled up.
    if ((*stalest)->last_used == frame_ && Bytes() < 2 * kMemoryBudget) break;
    pages_.erase(stalest);
    ++page_changes_;
    ++page_drops_;
  }
}

size_t TextureCache::Bytes() const {
  size_t bytes = spare_text_page_ ? size_t{4} * kPageSide * kPageSide : 0;
  for (const auto& page : pages_) bytes += page->Bytes();
  return bytes;
}

}  // namespace doorstep
