#include "platform/render/painter.h"

#include <array>

#include "platform/render/batch.h"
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
    : view_(view),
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

}  // namespace doorstep
