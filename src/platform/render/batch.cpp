#include "platform/render/batch.h"

#include <algorithm>
#include <cmath>

namespace doorstep {
namespace {

constexpr float kSquareSide = 24;
// Corners stand on a grid of this many steps a pixel, finer than the eye sees: a still thing then
// stands at exactly the same place from the camera's whole pixels however the camera has panned,
// and what was drawn of it can be moved along instead of drawn again.
constexpr float kStepsAPixel = 16;

// Whether every triangle of the call lies inside the clip (whole pixels), so that it draws the same
// pixels without it: a pixel is drawn where its middle lies in a triangle, and the middle of a
// pixel outside the clip lies outside every corner's reach.
bool WithinClip(const Batch::Call& call, const SDL_Rect& clip) {
  const auto left = static_cast<float>(clip.x);
  const auto top = static_cast<float>(clip.y);
  const auto right = static_cast<float>(clip.x + clip.w);
  const auto bottom = static_cast<float>(clip.y + clip.h);
  return std::ranges::all_of(call.indices, [&](int index) {
    const SDL_FPoint at = call.vertices[static_cast<size_t>(index)].position;
    return at.x >= left && at.x <= right && at.y >= top && at.y <= bottom;
  });
}

// Software OpenGL fills two triangles that make an upright rect the quick way, a row of texels at a
// time with no shading of each pixel, only where they are corners 6k to 6k + 5 of what it draws in
// one go; and it draws calls with the same texture in one go. A shape with an odd number of
// triangles would put every picture after it out of step, so a triangle with no area, which draws
// nothing, puts the next back in step.
void KeepInStep(Batch::Call& call) {
  if (call.indices.size() % 6 != 0) call.indices.insert(call.indices.end(), 3, call.indices.back());
}

}  // namespace

Batch::Batch(Gpu& gpu, Vec2 screen_size, Recording* recording)
    : gpu_(gpu),
      recording_(recording),
      clips_{Rect{{0, 0}, screen_size}},
      grid_size_(screen_size / kSquareSide + 1.f),
      last_call_(grid_size_.x * grid_size_.y) {}

Batch::Batch(Gpu& gpu, Vec2 screen_size, Held& held, int box) : Batch(gpu, screen_size) {
  held_ = &held;
  box_ = box;
}

Batch::~Batch() {
  if (recording_) return;
  Flush();
  if (!held_) SDL_RenderSetClipRect(gpu_.SdlRenderer(), nullptr);
}

SDL_Color Batch::Shade(Color color, bool additive) const {
  auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
  color = color * light_;
  if (gpu_.Premultiplied()) {
    const float alpha = Clamp01(color.a);
    // Premultiplied colour that covers nothing is added light.
    color = (color * alpha).WithAlpha(additive ? 0 : alpha);
  }
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Batch::Begin(const Rect& bounds, const Raster* raster, bool opaque) {
  raster_ = raster;
  SDL_Texture* texture = raster ? raster->page->texture : nullptr;
  if (recording_) {
    recording_->Begin(Recording::Kind::kShape, Clip(), texture, opaque,
                      raster ? raster->page : nullptr);
    recording_->steps.back().adds_light = raster && raster->adds_light;
    return;
  }
  BeginCall(bounds, texture, opaque);
}

void Batch::BeginCall(const Rect& bounds, SDL_Texture* texture, bool opaque) {
  // A pixel's margin covers snapping.
  const Rect seen = Clip().Intersection({bounds.min - 1.f, bounds.max + 1.f});
  const Vec2i low = glm::min(seen.min, Clip().max) / kSquareSide;
  const Vec2i high = glm::max(seen.max, Clip().min) / kSquareSide;
  auto row = [&](int y) { return last_call_.data() + y * grid_size_.x; };

  int index = 0;
  for (int y = low.y; y <= high.y; ++y) {
    for (int* square = row(y) + low.x; square <= row(y) + high.x; ++square) {
      if (*square > index) index = *square;
    }
  }
  const int count = static_cast<int>(calls_.size());
  while (index < count && (calls_[index].texture != texture || calls_[index].opaque != opaque)) {
    ++index;
  }
  if (index == count) calls_.push_back({texture, opaque});
  for (int y = low.y; y <= high.y; ++y) std::fill_n(row(y) + low.x, high.x - low.x + 1, index);

  call_ = &calls_[index];
  KeepInStep(*call_);
  first_ = static_cast<int>(call_->vertices.size());
}

void Batch::AddVertex(Vec2 pixel, Vec2 uv, SDL_Color color) {
  if (raster_) uv = raster_->ToTexture({Clamp01(uv.x), Clamp01(uv.y)});
  pixel = glm::round(pixel * kStepsAPixel) / kStepsAPixel;
  (recording_ ? recording_->vertices : call_->vertices)
      .push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
}

void Batch::AddFan(int count) {
  for (int i = 2; i < count; ++i) {
    for (int index : {0, i - 1, i}) AddIndex(index);
  }
}

void Batch::AddGrid(int columns, int rows) {
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int corner = row * columns + column;
      for (int step : {0, 1, columns + 1, 0, columns + 1, columns}) AddIndex(corner + step);
    }
  }
}

void Batch::SetCover(const Rect& pixels, SDL_Color color) {
  if (!recording_ || color.a != 255) return;
  const Rect whole{glm::ceil(pixels.min), glm::floor(pixels.max)};
  if (!whole.Empty()) recording_->steps.back().cover = whole.Intersection(Clip());
}

void Batch::Filter(const std::function<void(Pixels&)>& filter) {
  if (Clip().Empty()) return;
  if (recording_) {
    recording_->Begin(Recording::Kind::kFilter, Clip(), nullptr, false);
    recording_->filters.push_back(filter);
    return;
  }
  Flush();
  if (held_) Send(gpu_, *held_);
  Pixels pixels = gpu_.Read(ClipPixels());
  filter(pixels);
  gpu_.Write(ClipPixels(), pixels);
}

SDL_Rect Batch::ClipPixels() const {
  const Vec2i corner(Clip().min);
  const Vec2i size(Clip().Size());
  return {corner.x, corner.y, size.x, size.y};
}

void Batch::PushClip(const Rect& pixels) {
  clips_.push_back(Clip().Intersection({glm::round(pixels.min), glm::round(pixels.max)}));
  ApplyClip();
}

void Batch::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void Batch::SetClip(const Rect& pixels) {
  clips_.resize(1);
  clips_.push_back(pixels);
  ApplyClip();
}

void Batch::AddRecorded(const Recording& recording, size_t step) {
  const Recording::Step& shape = recording.steps[step];
  BeginCall({shape.touched.min + offset_, shape.touched.max + offset_}, shape.texture,
            shape.opaque);
  const auto vertices = recording.Vertices(step);
  const size_t first = call_->vertices.size();
  call_->vertices.insert(call_->vertices.end(), vertices.begin(), vertices.end());
  if (offset_ != Vec2(0)) {
    for (size_t i = first; i < call_->vertices.size(); ++i) {
      call_->vertices[i].position.x += offset_.x;
      call_->vertices[i].position.y += offset_.y;
    }
  }
  const auto indices = recording.Indices(step);
  // A step that reaches past the clip, such as the ground under a small box, sends only the
  // triangles that reach into it: the driver works on every triangle it is given, and one wholly
  // outside the clip draws nothing. A pixel's width is kept around the clip for the rounding.
  const Rect clip = Clip();
  const Rect reach{shape.touched.min + offset_, shape.touched.max + offset_};
  const bool inside = reach.min.x >= clip.min.x && reach.min.y >= clip.min.y &&
                      reach.max.x <= clip.max.x && reach.max.y <= clip.max.y;
  if (inside || indices.size() <= 6) {
    for (int index : indices) call_->indices.push_back(first_ + index);
    return;
  }
  const Rect near{clip.min - 1.f, clip.max + 1.f};
  const SDL_Vertex* added = call_->vertices.data() + first;
  // A step of quads, such as a shower of particles, keeps or drops each quad whole, so that those
  // after it stay in step (`KeepInStep`).
  const size_t group = indices.size() % 6 == 0 ? 6 : 3;
  for (size_t t = 0; t + group <= indices.size(); t += group) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (size_t k = t; k < t + group; ++k) {
      const SDL_FPoint at = added[static_cast<size_t>(indices[k])].position;
      low = glm::min(low, Vec2(at.x, at.y));
      high = glm::max(high, Vec2(at.x, at.y));
    }
    if (high.x < near.min.x || high.y < near.min.y || low.x > near.max.x || low.y > near.max.y) {
      continue;
    }
    for (size_t k = t; k < t + group; ++k) call_->indices.push_back(first_ + indices[k]);
  }
}

void Batch::ApplyClip() {
  if (recording_) return;
  Flush();
  // The clip is held with the calls that are added under it.
  if (held_) {
    held_clip_ = Clip().Empty()             ? std::nullopt
                 : Clip() != clips_.front() ? std::optional(std::optional(ClipPixels()))
                                            : std::optional(std::optional<SDL_Rect>());
    return;
  }
  if (Clip().Empty()) return;  // Everything is culled.
  const SDL_Rect rect = ClipPixels();
  // A clip as large as the screen is none: software OpenGL draws quicker without one.
  SDL_RenderSetClipRect(gpu_.SdlRenderer(), Clip() != clips_.front() ? &rect : nullptr);
}

void Batch::Flush() {
  if (held_) {
    for (Call& call : calls_) {
      if (call.indices.empty() || !held_clip_) continue;
      KeepInStep(call);
      held_->clips.push_back(
          *held_clip_ && WithinClip(call, **held_clip_) ? std::optional<SDL_Rect>() : *held_clip_);
      held_->calls.push_back(std::move(call));
      held_->boxes.push_back(box_);
    }
    calls_.clear();
    std::ranges::fill(last_call_, 0);
    return;
  }
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  for (Call& call : calls_) {
    if (call.indices.empty()) continue;
    KeepInStep(call);
    SDL_SetRenderDrawBlendMode(renderer, call.opaque ? SDL_BLENDMODE_NONE : gpu_.BlendMode());
    SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), std::ssize(call.vertices),
                       call.indices.data(), std::ssize(call.indices));
  }
  calls_.clear();
  std::ranges::fill(last_call_, 0);
}

void Batch::Send(Gpu& gpu, Held& held) {
  SDL_Renderer* renderer = gpu.SdlRenderer();
  const size_t count = held.calls.size();
  // Each box's calls, in order, and how far each box has been sent.
  int boxes = 0;
  for (const int box : held.boxes) boxes = std::max(boxes, box + 1);
  std::vector<std::vector<size_t>> of_box(static_cast<size_t>(boxes));
  for (size_t i = 0; i < count; ++i) of_box[static_cast<size_t>(held.boxes[i])].push_back(i);
  std::vector<size_t> next(of_box.size(), 0);
  auto same_state = [&](size_t a, size_t b) {
    return held.calls[a].texture == held.calls[b].texture &&
           held.calls[a].opaque == held.calls[b].opaque;
  };
  std::optional<size_t> state;
  std::optional<SDL_Rect> clip;
  bool clip_set = false;
  auto same_clip = [&](const std::optional<SDL_Rect>& wanted) {
    return clip_set && clip.has_value() == wanted.has_value() &&
           (!wanted || (clip->x == wanted->x && clip->y == wanted->y && clip->w == wanted->w &&
                        clip->h == wanted->h));
  };
  for (size_t sent = 0; sent < count;) {
    // The state sent last goes on while some box's next call has it, under the same clip if one
    // has, since the driver then takes them in as one call; else the state that the next calls of
    // most boxes have.
    std::optional<size_t> pick;
    for (size_t b = 0; b < of_box.size() && state; ++b) {
      if (next[b] == of_box[b].size()) continue;
      const size_t each = of_box[b][next[b]];
      if (!same_state(each, *state)) continue;
      if (same_clip(held.clips[each])) {
        pick = each;
        break;
      }
      if (!pick) pick = each;
    }
    if (!pick) {
      size_t most = 0;
      for (size_t b = 0; b < of_box.size(); ++b) {
        if (next[b] == of_box[b].size()) continue;
        const size_t each = of_box[b][next[b]];
        size_t sharing = 0;
        for (size_t other = b; other < of_box.size(); ++other) {
          if (next[other] < of_box[other].size() && same_state(of_box[other][next[other]], each)) {
            ++sharing;
          }
        }
        if (sharing > most) {
          most = sharing;
          pick = each;
        }
      }
    }
    const size_t i = *pick;
    ++next[static_cast<size_t>(held.boxes[i])];
    ++sent;
    state = i;
    const std::optional<SDL_Rect>& wanted = held.clips[i];
    if (!same_clip(wanted)) {
      SDL_RenderSetClipRect(renderer, wanted ? &*wanted : nullptr);
      clip = wanted;
      clip_set = true;
    }
    const Call& call = held.calls[i];
    SDL_SetRenderDrawBlendMode(renderer, call.opaque ? SDL_BLENDMODE_NONE : gpu.BlendMode());
    SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), std::ssize(call.vertices),
                       call.indices.data(), std::ssize(call.indices));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  held.calls.clear();
  held.clips.clear();
  held.boxes.clear();
}

}  // namespace doorstep
