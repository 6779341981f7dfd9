#include "platform/render/kept_frame.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/render/batch.h"
#include "platform/render/driver_texture.h"
#include "platform/render/gpu.h"
#include "platform/render/kept_frame_boxes.h"
#include "platform/render/layer_quads.h"
#include "platform/render/partial_present.h"
#include "platform/render/still_squares.h"

namespace doorstep {
namespace {

// Frames after a pan that are still drawn on the world's layer, half a second.
constexpr int kFramesLayeredAfterPan = 30;
// At most so many of the steps that paint a box opaque are looked at to leave out what they hide.
constexpr size_t kMostCovers = 16;
// While a panel's body covers so much of the screen, frames keep to the world's layer however long
// the camera has stood still: drawing the world whole once more, as the first frame off the layer
// does, would only be hidden under the body.
constexpr float kLeastCoverHeldOnTheLayer = 0.5f;

bool operator==(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// What is left of `pixels` once `cover` is taken off: all of it but the side that the cover reaches
// across; nothing if the cover holds it all. A cover in its middle leaves it whole, since what is
// left is drawn in one clip.
Rect Uncovered(Rect pixels, const Rect& cover) {
  if (!cover.Overlaps(pixels)) return pixels;
  const bool across = cover.min.x <= pixels.min.x && cover.max.x >= pixels.max.x;
  const bool down = cover.min.y <= pixels.min.y && cover.max.y >= pixels.max.y;
  if (across && down) return {};
  if (down) {
    if (cover.min.x <= pixels.min.x) pixels.min.x = cover.max.x;
    if (cover.max.x >= pixels.max.x) pixels.max.x = cover.min.x;
  } else if (across) {
    if (cover.min.y <= pixels.min.y) pixels.min.y = cover.max.y;
    if (cover.max.y >= pixels.max.y) pixels.max.y = cover.min.y;
  }
  return pixels;
}

SDL_Rect ToSdl(const Rect& pixels) {
  const Vec2i corner(pixels.min);
  const Vec2i size(pixels.Size());
  return {corner.x, corner.y, size.x, size.y};
}

// Software OpenGL draws on the processor, where copying the whole picture every frame costs as much
// as drawing it; and the back buffer of a window that can be seen on X is plain memory there, which
// showing it leaves as it was, so that changes can be drawn straight onto it. Elsewhere, and on a
// hidden window, what showing leaves behind is unknown: the picture is kept on a texture, and
// copied whole, which costs little with a graphics card.
bool DriverKeepsBackBuffer() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kRendererName) : nullptr;
  if (!name) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos;
}

}  // namespace

bool KeptFrame::KeepsWhatWasShown() {
  if (!keeps_known_) {
    SDL_RendererInfo info;
    keeps_ = !Hidden() && SDL_GetRendererInfo(gpu_.SdlRenderer(), &info) == 0 &&
             std::string_view(info.name).starts_with("opengl") && DriverKeepsBackBuffer() &&
             OnX11(gpu_.SdlWindow());
    keeps_known_ = true;
  }
  return keeps_;
}

bool KeptFrame::Hidden() const {
  return (SDL_GetWindowFlags(gpu_.SdlWindow()) & SDL_WINDOW_HIDDEN) != 0;
}

KeptFrame::~KeptFrame() {
  if (picture_) SDL_DestroyTexture(picture_);
  if (world_) SDL_DestroyTexture(world_);
  if (over_) SDL_DestroyTexture(over_);
  if (under_) SDL_DestroyTexture(under_);
  if (still_) SDL_DestroyTexture(still_);
}

Recording& KeptFrame::Next() {
  now_.Clear();
  return now_;
}

void KeptFrame::Show(Vec2i screen_size, bool view_moved) {
  const auto start = std::chrono::steady_clock::now();
  DrawAndShow(screen_size, view_moved);
  cores_.AfterFrame(std::chrono::steady_clock::now() - start);
}

void KeptFrame::DrawAndShow(Vec2i screen_size, bool view_moved) {
  now_.Finish();
  const Rect screen{{0, 0}, Vec2(screen_size)};
  Vec2 shift = Shift(last_, now_);
  // A page dropped, whose texture a step of the last frame may share with another page now, or
  // pictures made at another resolution, and filters, which read what lies under them, leave
  // nothing to compare. A page made alone changes no picture that the last frame drew.
  const bool whole = whole_ || screen_size != size_ ||
                     (view_moved && shift == Vec2(0) && drew_whole_) ||
                     texture_changes_ != gpu_.Textures().ChangesForEvery() || now_.HasFilters() ||
                     last_.HasFilters() || !(now_.background == last_.background);
  // A finger that pans stops and goes on: for a while after a pan, frames keep to the world's
  // layer, so that the pan going on does not begin by drawing it whole.
  frames_since_pan_ = shift != Vec2(0) ? 0 : frames_since_pan_ + 1;
  const Rect largest_cover = LargestCover(now_, screen.max);
  const bool held_on_layer = frames_since_pan_ <= kFramesLayeredAfterPan ||
                             largest_cover.Area() >= kLeastCoverHeldOnTheLayer * screen.Area();
  const bool pans = !whole && (shift != Vec2(0) || (world_holds_last_ && held_on_layer));
  // The still layer holds only while the camera stands still.
  still_frame_ = !whole && !pans && !view_moved && screen_size == size_;
  if (!still_frame_) still_squares_.Forget(screen_size);
  // The canvases' layer is kept only while the camera stands still.
  canvases_laid_ = false;
  canvas_changes_.clear();
  if (!still_frame_) {
    canvases_.Forget();
  } else if (canvases_.Holds(screen_size)) {
    canvas_changes_ =
        CanvasDifferences(last_, canvases_begin_, now_, CanvasesBegin(now_), screen.max);
  }
  if (ShowDrifting(screen_size, whole, pans, view_moved)) return;
  under_holds_last_ = false;
  // In a pan the world's layer is compared alone (the canvases are drawn whole over it); the
  // first frame of a pan draws it whole, since it did not keep the frame before.
  std::vector<Rect> boxes = whole || (pans && !world_holds_last_)
                                ? std::vector<Rect>{screen}
                                : Differences(last_, now_, screen.max, /*world_only=*/pans);
  float in_boxes = 0;
  for (const Rect& box : boxes) in_boxes += box.Area();
  if (in_boxes > kMostInBoxes * screen.Area()) boxes = {screen};
  // With the camera still, the canvases or what is over the world may have changed alone, and
  // the window is drawn again only where anything did; once the world moves under them, all of it.
  std::vector<Rect> shown{screen};
  if (pans && shift == Vec2(0) && world_holds_last_) {
    shown = Differences(last_, now_, screen.max);
    if (Area(shown) > kMostInBoxes * screen.Area()) shown = {screen};
  }
  changed_ = !boxes.empty() || (pans && !shown.empty());
  cores_.BeforeFrame(still_frame_ && !(boxes.size() == 1 && boxes[0] == screen) &&
                     in_boxes <= kMostInSmallFrame * screen.Area());
  // What is drawn over a panel's body is kept on a layer of its own while little of it changes,
  // and drawn again there where it changed on the screen; while much does, as when its list
  // scrolls, it is drawn straight onto the window, from the body on.
  const Rect cover = pans ? largest_cover : Rect{};
  std::vector<Rect> over;
  bool keeps_over = false;
  if (!cover.Empty()) {
    std::vector<Rect> changed{cover};
    if (world_holds_last_ && cover == world_hidden_) {
      changed.clear();
      for (const Rect& box : CanvasDifferences(last_, now_, screen.max)) {
        const Rect inside = box.Intersection(cover);
        if (!inside.Empty()) changed.push_back(inside);
      }
      changed = Disjoint(changed);
    }
    keeps_over = Area(changed) <= kMostInBoxes * cover.Area();
    if (keeps_over) {
      over = over_holds_last_ && cover == over_cover_ ? changed : std::vector<Rect>{cover};
    }
  }
  // Under the body the world is hidden, as if off the screen: it is drawn on the world's layer
  // only where it comes out from under it.
  std::vector<Rect> world_boxes;
  if (pans) {
    std::vector<Rect> drawn = boxes;
    if (world_holds_last_ && !world_hidden_.Empty() && !(boxes.size() == 1 && boxes[0] == screen)) {
      const Rect was{world_hidden_.min + shift, world_hidden_.max + shift};
      for (const Rect& part : Outside(was.Intersection(screen), cover)) drawn.push_back(part);
    }
    for (const Rect& box : drawn) {
      for (const Rect& part : Outside(box, cover)) world_boxes.push_back(part);
    }
    world_boxes = Disjoint(world_boxes);
  }
  drew_whole_ = pans || (boxes.size() == 1 && boxes[0] == screen);
  if (boxes.size() == 1 && boxes[0] == screen) shift = Vec2(0);
  canvases_changed_ = now_.unculled_hash != last_.unculled_hash;
  std::swap(last_, now_);
  size_ = screen_size;
  if (still_frame_) LayCanvases();
  if (!changed_) return;
  if (pans) {
    if (!DrawPan(world_boxes, keeps_over ? &over : nullptr, shown, cover, shift)) return;
    const bool part = !(shown.size() == 1 && shown[0] == screen);
    if (part && KeepsWhatWasShown() && ShowPart(shown, screen_size, kMostCopiesShown))
      return CountShown(false);
    return CountShown(true);
  }
  world_holds_last_ = false;
  over_holds_last_ = false;
  if (KeepsWhatWasShown()) {
    if (!DrawOverStillLayer(boxes)) DrawBoxes(boxes);
    if (!drew_whole_ && ShowPart(boxes, screen_size, kMostCopiesShownOfFigures)) {
      return CountShown(false);
    }
  } else if (DrawOnPicture(boxes)) {
    // Nobody sees a hidden window.
    if (!Hidden()) SDL_RenderCopy(gpu_.SdlRenderer(), picture_, nullptr, nullptr);
  } else {
    return;
  }
  CountShown(true);
}

void KeptFrame::ShowUnchanged() {
  cores_.BeforeFrame(true);
  changed_ = false;
  canvases_changed_ = false;
  ++frames_since_pan_;
}

bool KeptFrame::NextSameAsLast(Vec2i screen_size) {
  now_.Finish();
  return now_.background == last_.background && !now_.HasFilters() && !last_.HasFilters() &&
         Differences(last_, now_, Vec2(screen_size)).empty();
}

bool KeptFrame::ShowPart(const std::vector<Rect>& boxes, Vec2i screen_size, size_t most) {
  if (!partial_) partial_.emplace(gpu_.SdlWindow());
  const Rect screen{{0, 0}, Vec2(screen_size)};
  const std::vector<Rect> shown = BoxesAround(boxes, screen.max, most);
  return Area(shown) <= kMostInBoxes * screen.Area() &&
         partial_->Show(gpu_.SdlRenderer(), shown, screen_size);
}

void KeptFrame::PutBack(SDL_Texture* layer, std::span<const std::vector<Rect>* const> rects,
                        Vec2 wrapped_at) {
  const Vec2 size(size_);
  LayerQuads quads(size);
  for (const std::vector<Rect>* each : rects) {
    for (const Rect& rect : *each) {
      OnWrapped(rect, wrapped_at, size,
                [&](const Rect& part, Vec2 offset) { quads.Add(part, offset); });
    }
  }
  quads.Draw(gpu_.SdlRenderer(), layer);
}

void KeptFrame::DrawBoxes(const std::vector<Rect>& boxes) {
  if (!Apart(boxes)) {
    for (const Rect& box : boxes) Draw(box);
    return;
  }
  DrawApart(boxes, 0, last_.steps.size(), /*clear=*/true);
}

void KeptFrame::DrawApart(const std::vector<Rect>& boxes, size_t begin, size_t end, bool clear) {
  std::vector<Part> parts;
  for (const Rect& box : boxes) parts.push_back({box, begin, end, clear});
  DrawParts(parts);
}

void KeptFrame::DrawParts(const std::vector<Part>& parts) {
  if (last_.HasFilters() || parts.size() < 2) {
    for (const Part& part : parts) Draw(part.box, part.begin, part.end, part.clear);
    return;
  }
  holding_ = &held_;
  for (size_t i = 0; i < parts.size(); ++i) {
    holding_box_ = static_cast<int>(i);
    Draw(parts[i].box, parts[i].begin, parts[i].end, parts[i].clear);
  }
  holding_ = nullptr;
  Batch::Send(gpu_, held_);
}

void KeptFrame::CountShown(bool present) {
  if (present) gpu_.Present();
  ++shown_;
  whole_ = false;
  texture_changes_ = gpu_.Textures().ChangesForEvery();
}

bool KeptFrame::MakePicture(SDL_Texture*& picture) {
  if (picture) return true;
  picture = MakeDriverTexture(gpu_.SdlRenderer(), SDL_TEXTUREACCESS_TARGET, size_.x, size_.y);
  if (!picture) return false;
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  return true;
}

void KeptFrame::FitPictures() {
  if (picture_size_ == size_) return;
  under_holds_last_ = false;
  still_squares_.Forget(size_);
  over_holds_last_ = false;
  for (SDL_Texture** each : {&picture_, &world_, &over_, &under_, &still_}) {
    if (*each) SDL_DestroyTexture(*each);
    *each = nullptr;
  }
  world_at_ = {0, 0};
  picture_size_ = size_;
}

// Everything in the box again, from the recording just made, which is now the last; but not what a
// later step paints over opaque there, which would be drawn only to be hidden. A filter reads the
// pixels around those it changes, so with one everything is drawn.
void KeptFrame::Draw(const Rect& box, size_t begin, size_t end, bool clear, Vec2 offset) {
  const Recording& frame = last_;
  const bool culls = !frame.HasFilters();
  auto contains = [&](const Rect& outer, const Rect& inner) {
    return culls && outer.min.x <= inner.min.x && outer.min.y <= inner.min.y &&
           outer.max.x >= inner.max.x && outer.max.y >= inner.max.y;
  };
  // The steps that reach into the box, from the last one that covers all of it, if any.
  std::vector<size_t>& seen = seen_;
  seen.clear();
  bool covered = false;
  for (size_t i = end; i-- > begin && !covered;) {
    const Recording::Step& step = frame.steps[i];
    if (step.clip.Intersection(box).Empty() || !step.touched.Overlaps(box)) continue;
    seen.push_back(i);
    covered = step.kind == Recording::Kind::kShape && contains(step.cover, box);
  }
  std::ranges::reverse(seen);

  // What later steps paint opaque in the box; only the largest, so that a box with many steps
  // does not compare each with all after it.
  std::vector<Cover>& covers = covers_;
  covers.clear();
  for (size_t i : seen) {
    const Recording::Step& step = frame.steps[i];
    const Rect cover = step.cover.Intersection(box);
    if (culls && step.kind == Recording::Kind::kShape && !cover.Empty()) {
      covers.push_back({i, cover});
    }
  }
  if (covers.size() > kMostCovers) {
    auto larger = [](const Cover& a, const Cover& b) { return a.pixels.Area() > b.pixels.Area(); };
    std::ranges::nth_element(covers, covers.begin() + kMostCovers, larger);
    covers.resize(kMostCovers);
  }
  // The part of `pixels` that no cover from the step `after` on paints over, each cover that
  // reaches across it taken off its side: what lies under a marker half under a panel is drawn
  // only beside the panel.
  auto uncovered = [&](Rect pixels, size_t after) {
    for (const Cover& cover : covers) {
      if (cover.step >= after) pixels = Uncovered(pixels, cover.pixels);
    }
    return pixels;
  };

  SDL_Renderer* renderer = gpu_.SdlRenderer();
  std::optional<Batch> held;
  if (holding_) held.emplace(gpu_, Vec2(size_), *holding_, holding_box_);
  std::optional<Batch> sent;
  if (!holding_) sent.emplace(gpu_, Vec2(size_));
  Batch& batch = held ? *held : *sent;
  auto moved = [&](const Rect& pixels) { return Rect{pixels.min + offset, pixels.max + offset}; };
  batch.SetOffset(offset);
  batch.SetClip(moved(box));
  const Rect cleared = covered ? Rect{} : uncovered(box, 0);
  if (clear && !cleared.Empty()) {
    const SDL_Rect area = ToSdl(moved(cleared));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, frame.background.r, frame.background.g, frame.background.b,
                           255);
    // Clearing all of it is quicker than filling it.
    if (moved(cleared) == Rect{{0, 0}, Vec2(size_)}) {
      SDL_RenderClear(renderer);
    } else {
      SDL_RenderFillRect(renderer, &area);
    }
  }
  Rect clip = box;
  for (size_t i : seen) {
    const Recording::Step& step = frame.steps[i];
    const Rect inside = step.clip.Intersection(box);
    if (step.kind == Recording::Kind::kFilter) {
      if (inside != clip) batch.SetClip(moved(clip = inside));
      batch.Filter(frame.filters[step.filter]);
      continue;
    }
    const Rect reach = step.touched.Intersection(inside);
    if (uncovered(reach, i + 1).Empty()) continue;
    // The box less what later covers hide, the same for the steps between two covers, so that
    // those that share a picture are still one call of the driver's.
    const Rect within = uncovered(inside, i + 1);
    if (within != clip) batch.SetClip(moved(clip = within));
    batch.AddRecorded(frame, i);
  }
}

Pixels KeptFrame::Read() {
  if (shown_ == 0) return {};
  if (KeepsWhatWasShown()) return gpu_.Read({0, 0, size_.x, size_.y});
  SDL_SetRenderTarget(gpu_.SdlRenderer(), picture_);
  Pixels pixels = gpu_.Read({0, 0, size_.x, size_.y});
  SDL_SetRenderTarget(gpu_.SdlRenderer(), nullptr);
  return pixels;
}

}  // namespace doorstep
