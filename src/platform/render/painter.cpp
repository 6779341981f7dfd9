#include "platform/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/per_run.h"
#include "platform/render/batch.h"
#include "platform/render/driver_texture.h"
#include "platform/render/gpu.h"
#include "platform/render/polygon.h"
#include "platform/render/sprite_data.h"

namespace doorstep {
namespace {

// How many half-widths a sharp corner of a line may stick out.
constexpr float kLongestMitre = 3;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The longer axis decides how fine a picture has to be.
float LargestScale(const Affine& transform) {
  return std::max(Length(transform.x), Length(transform.y));
}

// Takes the unit square to `rect`.
Affine Onto(const Rect& rect) { return {{rect.Width(), 0}, {0, rect.Height()}, rect.min}; }

bool IsUpright(const Affine& transform) {
  return std::abs(transform.x.y) < 0.01f && std::abs(transform.y.x) < 0.01f;
}

bool Shows(const Batch& batch, const Rect& pixels) {
  return !batch.Clip().Empty() && batch.Clip().Overlaps(pixels);
}

// How far the picture lies from the middle of the screen, in pixels: what comes into view first.
float Distance(const Batch& batch, const Rect& pixels) {
  const Vec2 middle = (batch.Clip().min + batch.Clip().max) * 0.5f;
  return Length(glm::max(glm::max(pixels.min - middle, middle - pixels.max), Vec2(0)));
}

// What is for later goes after anything at any distance in view.
constexpr float kLater = 1e6f;

// Whether the painter only has drawings made ready, and how late they may come.
struct Ahead {
  bool only = false;
  bool later = false;
};

void PrepareAhead(Batch& batch, SpriteData& sprite, const Rect& pixels, float scale, bool grey,
                  Ahead ahead) {
  const float priority = Distance(batch, pixels) + (ahead.later ? kLater : 0);
  batch.Textures().Prepare(sprite, scale, grey, priority);
}

// `frame` takes the picture's uv to pixels.
void DrawFramed(Batch& batch, SpriteData& sprite, Affine frame, const Paint& paint, bool snap,
                Ahead ahead) {
  const Rect bounds = frame.Bounds({{0, 0}, {1, 1}});
  if (paint.color.a <= 0 || !Shows(batch, bounds)) return;
  const float scale = std::max(Length(frame.x) / sprite.size.x, Length(frame.y) / sprite.size.y);
  if (ahead.only) return PrepareAhead(batch, sprite, bounds, scale, paint.grey, ahead);
  const Raster* raster = batch.Textures().Get(sprite, scale, paint.grey);
  if (!raster) return;

  const Vec2 own_size(raster->width, sprite.size.y * raster->width / sprite.size.x);
  if (snap && IsUpright(frame) && std::abs(std::abs(frame.x.x) - own_size.x) <= 0.6f &&
      std::abs(std::abs(frame.y.y) - own_size.y) <= 1) {
    // Rows of texels start at the top.
    const Vec2 top_left = glm::floor(frame.Point({0, 1}) + 0.501f);
    frame.x = {std::copysign(own_size.x, frame.x.x), 0};
    frame.y = {0, std::copysign(own_size.y, frame.y.y)};
    frame.origin = top_left - frame.y;
  }

  const SDL_Color color = batch.Shade(paint.color, paint.additive);
  batch.Begin(bounds, raster);
  for (Vec2 uv : raster->hull) batch.AddVertex(frame.Point(uv), uv, color);
  batch.AddFan(static_cast<int>(raster->hull.size()));
  if (!paint.additive && !raster->opaque.Empty() && IsUpright(frame)) {
    batch.SetCover(frame.Bounds(raster->opaque), color);
  }
}

}  // namespace

Painter::Painter(Gpu& gpu, const View& view, bool looks_ahead, Recording* recording)
    : gpu_(gpu),
      view_(view),
      looks_ahead_(looks_ahead),
      batch_(std::make_unique<Batch>(gpu, view.screen_size, recording)) {
  const float scale = view.PixelsPerUnit();
  // The camera stands on whole pixels, whatever rounding its view carries.
  const Vec2 origin = glm::round(-view.center * scale) + view.screen_size * 0.5f;
  world_to_pixels_ = {{scale, 0}, {0, -scale}, {origin.x, view.screen_size.y - origin.y}};
}

Painter::~Painter() = default;

float Painter::PixelScale(const Affine& to_world) const {
  return LargestScale(to_world) * view_.PixelsPerUnit();
}

bool Painter::IsVisible(const Rect& local, const Affine& to_world) const {
  return Shows(*batch_, (world_to_pixels_ * to_world).Bounds(local));
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& to_world, const Paint& paint) {
  if (!sprite) return;
  const Affine frame = world_to_pixels_ * to_world * Onto(sprite.Bounds());
  DrawFramed(*batch_, *sprite.data_, frame, paint, /*snap=*/false, {looks_ahead_, for_later_});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& local, const Affine& to_world,
                         const Paint& paint) {
  if (!sprite) return;
  const Affine frame = world_to_pixels_ * to_world * Onto(local);
  DrawFramed(*batch_, *sprite.data_, frame, paint, /*snap=*/true, {looks_ahead_, for_later_});
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& local, const Affine& to_world,
                         const Paint& paint, float border_scale) {
  const Slice borders = sprite.Borders();
  if (!borders.Any()) return DrawSprite(sprite, local, to_world, paint);
  if (paint.color.a <= 0 || local.Empty() || !IsVisible(local, to_world)) return;

  // Both axes shrink alike, so that round corners stay round.
  const Vec2 low(borders.left, borders.bottom);
  const Vec2 high(borders.right, borders.top);
  const Vec2 room = local.Size() / glm::max(low + high, Vec2(1e-3f));
  const float fitted = std::min({border_scale, room.x, room.y});
  if (looks_ahead_) {
    const Rect pixels = (world_to_pixels_ * to_world).Bounds(local);
    return PrepareAhead(*batch_, *sprite.data_, pixels, PixelScale(to_world) * fitted, paint.grey,
                        {true, for_later_});
  }
  const Raster* raster =
      batch_->Textures().Get(*sprite.data_, PixelScale(to_world) * fitted, paint.grey);
  if (!raster) return;

  const Affine to_pixels = world_to_pixels_ * to_world;
  const std::array<Vec2, 4> stops{local.min, local.min + low * fitted, local.max - high * fitted,
                                  local.max};
  const std::array<Vec2, 4> uvs{Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
  // The whole shape moves onto the pixel grid, so that its outline does not shimmer as it scrolls.
  const Vec2 corner = to_pixels.Point({local.min.x, local.max.y});
  const Vec2 nudge = IsUpright(to_pixels) ? glm::floor(corner + 0.501f) - corner : Vec2(0);
  const SDL_Color color = batch_->Shade(paint.color, paint.additive);
  batch_->Begin(to_pixels.Bounds(local), raster);
  for (size_t row = 0; row < 4; ++row) {
    for (size_t column = 0; column < 4; ++column) {
      batch_->AddVertex(to_pixels.Point({stops[column].x, stops[row].y}) + nudge,
                        {uvs[column].x, uvs[row].y}, color);
    }
  }
  batch_->AddGrid(4, 4);
  // The stretched middle hides what is behind if that part of the picture is opaque, and so do the
  // borders as far as the opaque part reaches into them, stretched along with them.
  const Rect middle_uv{uvs[1], uvs[2]};
  const Rect& opaque = raster->opaque;
  if (!paint.additive && IsUpright(to_pixels) && !opaque.Empty() &&
      opaque.min.x <= middle_uv.min.x && opaque.min.y <= middle_uv.min.y &&
      opaque.max.x >= middle_uv.max.x && opaque.max.y >= middle_uv.max.y) {
    // From the picture's edge to where its border meets the middle, as `stops` go.
    auto along = [](float uv, float uv_from, float uv_to, float from, float to) {
      return uv_to == uv_from ? to : from + (uv - uv_from) / (uv_to - uv_from) * (to - from);
    };
    const Vec2 low(along(opaque.min.x, uvs[0].x, uvs[1].x, stops[0].x, stops[1].x),
                   along(opaque.min.y, uvs[0].y, uvs[1].y, stops[0].y, stops[1].y));
    const Vec2 high(along(opaque.max.x, uvs[3].x, uvs[2].x, stops[3].x, stops[2].x),
                    along(opaque.max.y, uvs[3].y, uvs[2].y, stops[3].y, stops[2].y));
    const Rect covered = to_pixels.Bounds({low, high});
    batch_->SetCover({covered.min + nudge, covered.max + nudge}, color);
  }
}

void Painter::DrawTriangles(const Sprite& sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices, const Affine& to_world,
                            const Paint& paint) {
  if (vertices.empty() || paint.color.a <= 0) return;
  Rect local{vertices[0].position, vertices[0].position};
  Rect uvs{vertices[0].uv, vertices[0].uv};
  bool opaque = !sprite && !paint.additive && paint.color.a >= 1;
  for (const Vertex& vertex : vertices) {
    local = local.Union({vertex.position, vertex.position});
    uvs = uvs.Union({vertex.uv, vertex.uv});
    opaque = opaque && vertex.color.a >= 1;
  }
  if (!IsVisible(local, to_world) || (looks_ahead_ && !sprite)) return;

  const Raster* raster = nullptr;
  if (sprite) {
    const Vec2 stretch = local.Size() / glm::max(uvs.Size() * sprite.Size(), Vec2(1));
    if (looks_ahead_) {
      const Rect pixels = (world_to_pixels_ * to_world).Bounds(local);
      return PrepareAhead(*batch_, *sprite.data_, pixels,
                          PixelScale(to_world) * std::max(stretch.x, stretch.y), paint.grey,
                          {true, for_later_});
    }
    raster = batch_->Textures().Get(
        *sprite.data_, PixelScale(to_world) * std::max(stretch.x, stretch.y), paint.grey);
    if (!raster) return;
  }
  const Affine to_pixels = world_to_pixels_ * to_world;
  batch_->Begin(to_pixels.Bounds(local), raster, opaque);
  for (const Vertex& vertex : vertices) {
    batch_->AddVertex(to_pixels.Point(vertex.position), vertex.uv,
                      batch_->Shade(vertex.color * paint.color, paint.additive));
  }
  for (int index : indices) batch_->AddIndex(index);
}

void Painter::FillRect(const Rect& local, const Affine& to_world, const Paint& paint) {
  const Vertex corners[] = {{.position = local.min},
                            {.position = {local.max.x, local.min.y}},
                            {.position = local.max},
                            {.position = {local.min.x, local.max.y}}};
  constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
  DrawTriangles({}, corners, kQuad, to_world, paint);
}

void Painter::DrawLine(std::span<const Vec2> points, bool closed, float width,
                       const Affine& to_world, const Paint& paint) {
  const int count = static_cast<int>(points.size());
  if (count < 2 || looks_ahead_) return;
  const Affine to_pixels = world_to_pixels_ * to_world;
  auto point = [&](int i) {
    return to_pixels.Point(points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]);
  };
  // A solid core between two edges that fade over one pixel.
  const float core = std::max(width * LargestScale(to_pixels) - 1, 0.f) / 2;
  const SDL_Color solid = batch_->Shade(paint.color, paint.additive);
  const SDL_Color faded = batch_->Shade(paint.color.WithAlpha(0), paint.additive);
  const int stops = closed ? count + 1 : count;
  const Rect spine = to_pixels.Bounds(BoundsOf(points));
  const float reach = (core + 1) * kLongestMitre;
  const Rect bounds{spine.min - reach, spine.max + reach};
  if (!Shows(*batch_, bounds)) return;
  batch_->Begin(bounds, nullptr);
  for (int i = 0; i < stops; ++i) {
    const Vec2 here = point(i);
    const Vec2 in = Normalized(here - point(i - 1));
    const Vec2 out = Normalized(point(i + 1) - here);
    const Vec2 along = Normalized(in + out);
    const float mitre =
        1 / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
    const Vec2 across = Vec2(-along.y, along.x) * mitre;
    batch_->AddVertex(here - across * (core + 1), {}, faded);
    batch_->AddVertex(here - across * core, {}, solid);
    batch_->AddVertex(here + across * core, {}, solid);
    batch_->AddVertex(here + across * (core + 1), {}, faded);
  }
  batch_->AddGrid(4, stops);
}

void Painter::Filter(const std::function<void(Pixels&)>& filter) {
  if (!looks_ahead_) batch_->Filter(filter);
}

void Painter::PushClip(const Rect& local, const Affine& to_world) {
  batch_->PushClip((world_to_pixels_ * to_world).Bounds(local));
}

void Painter::PopClip() { batch_->PopClip(); }

void Painter::SetLight(Color light) { batch_->SetLight(light); }

namespace {

KeptSteps::Context ContextOf(Batch& batch, const View& view, Vec2 origin, uint64_t changes,
                             uint32_t transform) {
  return {.origin = origin,
          .pixels_per_unit = view.PixelsPerUnit(),
          .size = view.screen_size,
          .clip = batch.Clip(),
          .light = batch.Light(),
          .textures = batch.Textures().ChangesForEvery(),
          .changes = changes,
          .transform = transform};
}

}  // namespace

bool Painter::CanReuse(const KeptSteps& kept, uint64_t changes, uint32_t transform) {
  if (!kept.held || kept.context != ContextOf(*batch_, view_, Origin(), changes, transform) ||
      !std::ranges::all_of(kept.pictures, &PictureDrawn::Unchanged)) {
    return false;
  }
  for (const Recording::Step& step : kept.steps) {
    if (step.page) batch_->Textures().Touch(*step.page);
  }
  return true;
}

void Painter::NotePictures() { batch_->Textures().StartNoting(); }

std::vector<PictureDrawn> Painter::TakeNotedPictures() { return batch_->Textures().TakeNoted(); }

void Painter::FillContext(KeptSteps& kept, uint64_t changes, uint32_t transform,
                          std::vector<PictureDrawn> pictures) {
  kept.context = ContextOf(*batch_, view_, Origin(), changes, transform);
  kept.pictures = std::move(pictures);
}

uint64_t Painter::StopGaps() { return batch_->Textures().StopGaps(); }

void Painter::Prepare(const Sprite& sprite, float scale, float priority) {
  if (looks_ahead_ && sprite) batch_->Textures().Prepare(*sprite.data_, scale, false, priority);
}

// Paintings of many layers made into one picture, and drawn from it while they stay the same.

namespace {

// All that a painting comes out of, beside the camera's whole pixels.
struct FlatKey {
  const SpriteData* from = nullptr;
  uint64_t uploads = 0;
  Affine to_world;
  uint64_t key = 0;
  Rect world;
  float pixels_per_unit = 0;
  // Where the world's origin falls inside a pixel: a half on a screen of an odd size.
  Vec2 fraction{0, 0};
  Color light;
  uint64_t textures = 0;

  bool operator==(const FlatKey&) const = default;
};

struct Flat {
  FlatKey key;
  std::weak_ptr<const SpriteData> alive;
  Sprite picture;
  // Where the world's origin fell on the pixels when it was made, and the picture's top left.
  Vec2 origin{0, 0};
  Vec2 corner{0, 0};
  int64_t used = 0;
};

// A painting is made into a picture the second frame it is asked for unchanged, so that one that
// changes in every frame, as in a zoom, is only ever drawn as it is; a picture unused for a second
// is let go.
struct Flattened {
  std::vector<Flat> made;
  std::vector<std::pair<FlatKey, int64_t>> asked;
};
constexpr size_t kMostMade = 16;
constexpr int64_t kStepsKeptUnused = Clock::kStepsPerSecond;
// Pixels round what the painting reaches, for what filtering smears.
constexpr float kMargin = 2;

Vec2 Fraction(Vec2 origin) { return origin - glm::floor(origin); }

void LetGoOfTheUnused(Flattened& flattened, int64_t now) {
  std::erase_if(flattened.made, [&](const Flat& flat) {
    return flat.alive.expired() || now - flat.used > kStepsKeptUnused;
  });
  if (flattened.made.size() > kMostMade) {
    std::ranges::sort(flattened.made, std::greater{}, &Flat::used);
    flattened.made.resize(kMostMade);
  }
  std::erase_if(flattened.asked, [&](const auto& asked) { return now - asked.second > 1; });
}

// Whether the painting was asked for in an earlier frame, noting that it is now.
bool AskedBefore(Flattened& flattened, const FlatKey& key, int64_t now) {
  for (auto& [asked, frame] : flattened.asked) {
    if (asked != key) continue;
    const bool before = frame < now;
    frame = now;
    return before;
  }
  flattened.asked.emplace_back(key, now);
  return false;
}

}  // namespace

void Painter::DrawFlattened(const Sprite& from, const Affine& to_world, uint64_t key,
                            const Rect& world, const std::function<void(Painter&)>& draw) {
  const Rect reach = world_to_pixels_.Bounds(world);
  const Vec2 corner = glm::floor(reach.min) - kMargin;
  const Vec2 size = glm::ceil(reach.max) + kMargin - corner;
  // The blending of layers onto a clear picture and of that onto the screen is that of the layers
  // drawn one by one only for premultiplied colour.
  if (looks_ahead_ || !from || !gpu_.Premultiplied() || !Shows(*batch_, reach) ||
      size.x * size.y > view_.screen_size.x * view_.screen_size.y) {
    return draw(*this);
  }

  const FlatKey flat_key{.from = from.data_.get(),
                         .uploads = from.data_->uploads,
                         .to_world = to_world,
                         .key = key,
                         .world = world,
                         .pixels_per_unit = view_.PixelsPerUnit(),
                         .fraction = Fraction(world_to_pixels_.origin),
                         .light = batch_->Light(),
                         .textures = batch_->Textures().ChangesForEvery()};
  Flattened& flattened = PerRun<Flattened>();
  const int64_t now = Clock::Frame();
  LetGoOfTheUnused(flattened, now);
  auto found = std::ranges::find(flattened.made, flat_key, &Flat::key);
  if (found == flattened.made.end()) {
    if (!AskedBefore(flattened, flat_key, now)) return draw(*this);
    SDL_Renderer* renderer = gpu_.SdlRenderer();
    SDL_Texture* target = MakeDriverTexture(renderer, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(size.x), static_cast<int>(size.y));
    if (!target) return draw(*this);
    SDL_Texture* was_target = SDL_GetRenderTarget(renderer);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    Pixels pixels;
    if (SDL_SetRenderTarget(renderer, target) == 0) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
      SDL_RenderClear(renderer);
      {
        // The same pixels as on the screen, moved by whole ones.
        View view = view_;
        view.screen_size = size;
        view.half_height = size.y / (2 * view_.PixelsPerUnit());
        Painter onto(gpu_, view);
        onto.world_to_pixels_ = world_to_pixels_;
        onto.world_to_pixels_.origin -= corner;
        onto.SetLight(batch_->Light());
        draw(onto);
      }
      // The target must be put back whatever happens: a picture not read is drawn as it is.
      try {
        pixels = gpu_.Read({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
      } catch (const std::runtime_error&) {
        pixels = {};
      }
    }
    SDL_SetRenderTarget(renderer, was_target);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_DestroyTexture(target);
    batch_->ReapplyClip();
    if (pixels.Empty()) return draw(*this);
    flattened.made.push_back({.key = flat_key,
                              .alive = from.data_,
                              .picture = Sprite::FromPixels(std::move(pixels), {0, 0}, 1),
                              .origin = world_to_pixels_.origin,
                              .corner = corner});
    found = flattened.made.end() - 1;
  }
  found->used = now;

  // Drawn upright at its own size on whole pixels, each of its pixels lands on one of the screen's.
  const Vec2 top_left = found->corner + glm::round(world_to_pixels_.origin - found->origin);
  const Vec2 picture_size = found->picture.Size();
  const Affine frame{{picture_size.x, 0}, {0, -picture_size.y}, top_left + Vec2(0, picture_size.y)};
  const Color light = batch_->Light();
  batch_->SetLight(kWhite);
  DrawFramed(*batch_, *found->picture.data_, frame, {}, /*snap=*/true, {});
  batch_->SetLight(light);
}

}  // namespace doorstep
