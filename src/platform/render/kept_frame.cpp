#include "platform/render/kept_frame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/render/batch.h"
#include "platform/render/driver_texture.h"
#include "platform/render/gpu.h"
#include "platform/render/layer_quads.h"
#include "platform/render/still_squares.h"

namespace doorstep {
namespace {

// Frames after a pan that are still drawn on the world's layer, half a second.
constexpr int kFramesLayeredAfterPan = 30;
// At most so many of the steps that paint a box opaque are looked at to leave out what they hide.
constexpr size_t kMostCovers = 16;
// Boxes that cover more than this share of the screen are drawn and shown as the whole of it:
// each box is a pass over the frame's steps, and showing a window whole costs less than copying
// most of it box by box.
constexpr float kMostInBoxes = 0.5f;
// While pieces drift, what is drawn again over those that pass under the HUD is gathered in at
// most so many boxes: a box is a pass over the HUD's steps, but fewer boxes are larger and put back
// and draw much more.
constexpr size_t kMostBoxesOverDrifting = 24;
// The same where the HUD is put over them from its own layer, in one call whatever their number:
// more, smaller boxes put back and lay fewer pixels, 50,000 a frame under heavy snow against 70,000
// in 24, and past 96 they grow no fewer.
constexpr size_t kMostBoxesUnderLaidCanvases = 96;
// Where the canvases reach, gathered in at most so many boxes: their layer is put over only there.
constexpr size_t kMostCanvasReaches = 16;
// Where the HUD changed, its layer waits to be drawn again while the places are at most so many and
// so large a share of the screen: under snow, the weather's sign moves in every frame.
constexpr size_t kMostStaleCanvases = 16;
constexpr float kMostStaleCanvasShare = 0.02f;
// What a frame drew over drifting pieces is shown in at most so many boxes: each is a round trip to
// the display, which costs more than copying the pixels between them, but flakes all over the
// screen gathered in fewer would cover over half of it.
constexpr size_t kMostCopiesShown = 4;
// The same for any other frame, whose boxes are a few figures about the screen: two copies cost
// less than four, 0.6 – 1.6 % of a core in Sunset Bay and Winter Valley.
constexpr size_t kMostCopiesShownOfFigures = 2;
// At most this share of the screen is drawn anew on the still layer in a frame, beyond what the
// frame draws itself: making it must not lengthen a frame that is long already, such as the first
// after a pan or a panel's. A box past it is drawn whole, and the layer made there later.
constexpr float kMostDrawnAnewOnTheStillLayer = 0.3f;
// While the camera pans, what is drawn over a panel's body is kept on a layer of its own once the
// body covers so much of the screen.
constexpr float kLeastCoverKept = 0.1f;
// While a panel's body covers so much of the screen, frames keep to the world's layer however long
// the camera has stood still: drawing the world whole once more, as the first frame off the layer
// does, would only be hidden under the body.
constexpr float kLeastCoverHeldOnTheLayer = 0.5f;

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

float Area(const std::vector<Rect>& boxes) {
  float sum = 0;
  for (const Rect& box : boxes) sum += Area(box);
  return sum;
}

// Whether no two of the boxes overlap.
bool Apart(const std::vector<Rect>& boxes) {
  for (size_t a = 0; a < boxes.size(); ++a) {
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      if (boxes[a].Overlaps(boxes[b])) return false;
    }
  }
  return true;
}

// Joins boxes that overlap until none does.
void JoinOverlapping(std::vector<Rect>& boxes) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        if (!boxes[a].Overlaps(boxes[b])) continue;
        boxes[a] = boxes[a].Union(boxes[b]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b--));
        joined = true;
      }
    }
  }
}

// The parts of `box` outside `hole`: at most four, above, below and beside it.
std::vector<Rect> Outside(const Rect& box, const Rect& hole) {
  const Rect cut = box.Intersection(hole);
  if (cut.Empty()) return {box};
  std::vector<Rect> parts;
  auto add = [&](const Rect& part) {
    if (!part.Empty()) parts.push_back(part);
  };
  add({box.min, {box.max.x, cut.min.y}});
  add({{box.min.x, cut.max.y}, box.max});
  add({{box.min.x, cut.min.y}, {cut.min.x, cut.max.y}});
  add({{cut.max.x, cut.min.y}, {box.max.x, cut.max.y}});
  return parts;
}

// The same pixels as `boxes`, in boxes that do not overlap: each takes only what those before it
// left, so that none is drawn or laid over another twice, and no join grows past what they hold.
std::vector<Rect> Disjoint(const std::vector<Rect>& boxes) {
  std::vector<Rect> apart;
  std::vector<Rect> left;
  std::vector<Rect> next;
  for (const Rect& box : boxes) {
    left = {box};
    for (const Rect& taken : apart) {
      next.clear();
      for (const Rect& piece : left) {
        for (const Rect& part : Outside(piece, taken)) next.push_back(part);
      }
      std::swap(left, next);
    }
    apart.insert(apart.end(), left.begin(), left.end());
  }
  return apart;
}

// The largest part of the screen that a canvas paints opaque in one step, such as a panel's body,
// if it is large enough to be worth keeping: there the world and whatever is drawn before it lie
// wholly hidden, and what is drawn from it on looks the same whatever lay under it.
Rect LargestCover(const Recording& frame, Vec2 screen_size) {
  Rect largest;
  for (size_t i = frame.world_end; i < frame.steps.size(); ++i) {
    const Recording::Step& step = frame.steps[i];
    // What is drawn over the world from its place in it moves with the world in a pan.
    if (step.kind != Recording::Kind::kShape || !step.unculled) continue;
    const Rect cover = step.cover.Intersection(step.clip);
    if (!cover.Empty() && (largest.Empty() || Area(cover) > Area(largest))) largest = cover;
  }
  if (largest.Empty() || Area(largest) < kLeastCoverKept * screen_size.x * screen_size.y) return {};
  return largest;
}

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

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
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
                             Area(largest_cover) >= kLeastCoverHeldOnTheLayer * Area(screen);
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
  for (const Rect& box : boxes) in_boxes += Area(box);
  if (in_boxes > kMostInBoxes * Area(screen)) boxes = {screen};
  // With the camera still, the canvases or what is over the world may have changed alone, and
  // the window is drawn again only where anything did; once the world moves under them, all of it.
  std::vector<Rect> shown{screen};
  if (pans && shift == Vec2(0) && world_holds_last_) {
    shown = Differences(last_, now_, screen.max);
    if (Area(shown) > kMostInBoxes * Area(screen)) shown = {screen};
  }
  changed_ = !boxes.empty() || (pans && !shown.empty());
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
    keeps_over = Area(changed) <= kMostInBoxes * Area(cover);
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
  changed_ = false;
  canvases_changed_ = false;
  ++frames_since_pan_;
}

bool KeptFrame::NextSameAsLast(Vec2i screen_size) {
  now_.Finish();
  return now_.background == last_.background && !now_.HasFilters() && !last_.HasFilters() &&
         Differences(last_, now_, Vec2(screen_size)).empty();
}

namespace {

// The parts of `box` (on the screen) as they stand on a picture of `size` that holds the screen's
// top left at `at` and wraps around at its edges, each with what takes it there: at most four.
template <class Visit>
void OnWrapped(const Rect& box, Vec2 at, Vec2 size, Visit visit) {
  for (int x = 0; x < 2; ++x) {
    for (int y = 0; y < 2; ++y) {
      const Vec2 offset(x ? at.x - size.x : at.x, y ? at.y - size.y : at.y);
      const Rect part = box.Intersection({-offset, size - offset});
      if (!part.Empty()) visit(part, offset);
    }
  }
}

}  // namespace

bool KeptFrame::DrawPan(const std::vector<Rect>& boxes, const std::vector<Rect>* over,
                        std::vector<Rect> shown, const Rect& cover, Vec2 shift) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  FitPictures();
  world_holds_last_ = false;
  over_holds_last_ = false;
  if (!MakePicture(world_)) return false;
  // Without its layer, the body is drawn as the rest.
  if (over && !MakePicture(over_)) over = nullptr;
  const Vec2 size(size_);
  // The world's layer wraps around its edges: a pan moves where the screen's top left stands on
  // it, and what was drawn stays where it is. The strip that came into view is among the boxes.
  if (shift != Vec2(0)) {
    world_at_ = glm::mod(glm::mod(world_at_ - shift, size) + size, size);
    ++moved_along_;
  }
  SDL_SetRenderTarget(renderer, world_);
  std::vector<std::pair<Rect, Vec2>> parts;
  for (const Rect& box : boxes) {
    OnWrapped(box, world_at_, size,
              [&](const Rect& part, Vec2 offset) { parts.emplace_back(part, offset); });
  }
  // The boxes do not overlap, and neither do their parts on the layer.
  const bool apart = parts.size() > 1;
  if (apart) holding_ = &held_;
  for (size_t i = 0; i < parts.size(); ++i) {
    holding_box_ = static_cast<int>(i);
    Draw(parts[i].first, 0, last_.world_end, /*clear=*/true, parts[i].second);
  }
  holding_ = nullptr;
  if (apart) Batch::Send(gpu_, held_);
  world_holds_last_ = true;
  world_hidden_ = cover;

  // What is drawn over a panel's body, on a layer of its own, drawn again only where it changed.
  if (over) {
    SDL_SetRenderTarget(renderer, over_);
    if (Apart(*over)) {
      DrawApart(*over, last_.world_end, last_.steps.size(), /*clear=*/true);
    } else {
      for (const Rect& box : *over) Draw(box, last_.world_end, last_.steps.size());
    }
    over_holds_last_ = true;
    over_cover_ = cover;
  }

  // Onto the window where it keeps what it showed, else onto the picture that does: in each box
  // shown, the world and the canvases over it, but the panel's body put back from its layer.
  const bool onto_window = KeepsWhatWasShown();
  if (!onto_window && !MakePicture(picture_)) return false;
  SDL_SetRenderTarget(renderer, onto_window ? nullptr : picture_);
  shown = Disjoint(shown);
  std::vector<Rect> beside;
  std::vector<Rect> on_cover;
  for (const Rect& box : shown) {
    for (const Rect& part : Outside(box, cover)) beside.push_back(part);
    const Rect inside = box.Intersection(cover);
    if (!inside.Empty()) on_cover.push_back(inside);
  }
  PutBack(world_, std::array{&beside}, world_at_);
  if (over) {
    PutBack(over_, std::array{&on_cover});
    ++with_body_kept_;
  } else {
    // Each part of the body is drawn from the last step that covers it whole on.
    beside.insert(beside.end(), on_cover.begin(), on_cover.end());
  }
  DrawApart(beside, last_.world_end, last_.steps.size(), /*clear=*/false);
  if (onto_window) return true;
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  if (!Hidden()) SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
  return true;
}

namespace {

// The pixels that each piece of the step may touch: a triangle, or a few that share corners, as
// the two of a picture do.
void AddPieces(const Recording& frame, size_t i, Vec2 screen_size, std::vector<Rect>& pieces) {
  const Recording::Step& step = frame.steps[i];
  if (step.kind != Recording::Kind::kShape) return;
  const auto corners = frame.Vertices(i);
  const auto shape = frame.Indices(i);
  const Rect clip = step.clip.Intersection({{0, 0}, screen_size});
  Rect piece{Vec2(INFINITY), Vec2(-INFINITY)};
  int highest = -1;
  auto close = [&] {
    if (piece.min.x > piece.max.x) return;
    const Rect pixels =
        clip.Intersection({glm::floor(piece.min) - 1.f, glm::ceil(piece.max) + 1.f});
    if (!pixels.Empty()) pieces.push_back(pixels);
    piece = {Vec2(INFINITY), Vec2(-INFINITY)};
  };
  for (size_t t = 0; t + 2 < shape.size(); t += 3) {
    const auto [low, high] = std::minmax({shape[t], shape[t + 1], shape[t + 2]});
    // A triangle that shares no corner with those before starts another piece.
    if (low > highest) close();
    highest = std::max(highest, high);
    for (size_t k = t; k < t + 3; ++k) {
      const SDL_Vertex& corner = corners[static_cast<size_t>(shape[k])];
      const Vec2 at(corner.position.x, corner.position.y);
      piece = {glm::min(piece.min, at), glm::max(piece.max, at)};
    }
  }
  close();
}

// The same for every step that drifts.
void AddDrifting(const Recording& frame, Vec2 screen_size, std::vector<Rect>& pieces) {
  for (size_t i = 0; i < frame.steps.size(); ++i) {
    if (frame.steps[i].drifts) AddPieces(frame, i, screen_size, pieces);
  }
}

// Where on the screen the steps drawn after what drifts reach, in tiles: a step of the HUD is often
// one picture page's buttons from both edges of the screen, whose box is the whole width, so each
// of its pieces is marked alone.
class Reached {
 public:
  static constexpr float kTile = 16;

  Reached(const Recording& frame, size_t begin, Vec2 screen_size)
      : columns_(static_cast<int>(std::ceil(screen_size.x / kTile))),
        rows_(static_cast<int>(std::ceil(screen_size.y / kTile))),
        tiles_(static_cast<size_t>(columns_ * rows_), false) {
    std::vector<Rect> pieces;
    for (size_t i = begin; i < frame.steps.size(); ++i) {
      const Recording::Step& step = frame.steps[i];
      const Rect reach = step.touched.Intersection(step.clip);
      if (reach.Empty()) continue;
      if (step.kind != Recording::Kind::kShape) {
        Mark(reach);
        continue;
      }
      pieces.clear();
      AddPieces(frame, i, screen_size, pieces);
      for (const Rect& piece : pieces) Mark(piece.Intersection(reach));
    }
  }

  bool Overlaps(const Rect& pixels) const {
    bool any = false;
    ForTiles(pixels, [&](size_t tile) { any = any || tiles_[tile]; });
    return any;
  }

 private:
  void Mark(const Rect& pixels) {
    ForTiles(pixels, [&](size_t tile) { tiles_[tile] = true; });
  }

  template <class Visit>
  void ForTiles(const Rect& pixels, Visit visit) const {
    if (pixels.Empty()) return;
    const int x0 = std::clamp(static_cast<int>(pixels.min.x / kTile), 0, columns_ - 1);
    const int y0 = std::clamp(static_cast<int>(pixels.min.y / kTile), 0, rows_ - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(pixels.max.x / kTile)), 1, columns_);
    const int y1 = std::clamp(static_cast<int>(std::ceil(pixels.max.y / kTile)), 1, rows_);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) visit(static_cast<size_t>(y * columns_ + x));
    }
  }

  int columns_;
  int rows_;
  std::vector<bool> tiles_;
};

}  // namespace

bool KeptFrame::ShowDrifting(Vec2i screen_size, bool whole, bool pans, bool view_moved) {
  if (whole || pans || view_moved) return false;
  // What drifts is drawn in one run of steps: the layer holds what is drawn before it, and what is
  // drawn after it is drawn again over the pieces.
  const auto drifts = [](const Recording::Step& step) { return step.drifts; };
  const auto first = std::ranges::find_if(now_.steps, drifts);
  if (first == now_.steps.end()) return false;
  const auto after = std::find_if_not(first, now_.steps.end(), drifts);
  if (std::find_if(after, now_.steps.end(), drifts) != now_.steps.end()) return false;
  const size_t drift_begin = static_cast<size_t>(first - now_.steps.begin());
  const size_t drift_end = static_cast<size_t>(after - now_.steps.begin());
  const size_t last_begin =
      static_cast<size_t>(std::ranges::find_if(last_.steps, drifts) - last_.steps.begin());

  const Rect screen{{0, 0}, Vec2(screen_size)};
  const auto area = [](const std::vector<Rect>& boxes) { return Area(boxes); };
  // Where what lies under the pieces changed, and where anything else did.
  std::vector<Rect> under =
      under_holds_last_ ? DifferencesBefore(last_, last_begin, now_, drift_begin, screen.max)
                        : std::vector<Rect>{screen};
  if (area(under) > kMostInBoxes * Area(screen)) under = {screen};
  std::vector<Rect> redrawn = under;
  if (under_holds_last_) {
    for (const Rect& box : Differences(last_, now_, screen.max, false, true)) {
      redrawn.push_back(box);
    }
  }
  // The pieces where they were and where they are. Those under what is drawn after them are put
  // back in boxes, over which that is drawn again.
  std::vector<Rect> pieces;
  // A piece wholly under what a later step paints opaque, such as a button of the HUD, shows
  // nowhere, where it was or where it is: what covers it now and did not before is a difference.
  // The steps whose pieces are all hidden so are not drawn.
  std::vector<Rect> covers;
  for (size_t i = drift_end; i < now_.steps.size(); ++i) {
    const Recording::Step& step = now_.steps[i];
    const Rect cover = step.cover.Intersection(step.clip);
    if (step.kind == Recording::Kind::kShape && !cover.Empty()) covers.push_back(cover);
  }
  const auto hidden = [&](const Rect& piece) {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return Contains(cover, piece); });
  };
  AddDrifting(last_, screen.max, pieces);
  std::erase_if(pieces, hidden);
  std::vector<bool> shows(drift_end - drift_begin);
  for (size_t i = drift_begin; i < drift_end; ++i) {
    const size_t first = pieces.size();
    AddPieces(now_, i, screen.max, pieces);
    const auto gone =
        std::remove_if(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end(), hidden);
    shows[i - drift_begin] = gone != pieces.begin() + static_cast<std::ptrdiff_t>(first);
    pieces.erase(gone, pieces.end());
  }
  const Reached over(now_, drift_end, screen.max);
  // With the canvases put over the boxes from their layer, a box costs little but its pixels.
  const bool lays = gpu_.Premultiplied() && ComposesOnALayer(now_, CanvasesBegin(now_));
  const size_t most_boxes = lays ? kMostBoxesUnderLaidCanvases : kMostBoxesOverDrifting;
  std::vector<Rect> put_back;
  for (const Rect& piece : pieces) (over.Overlaps(piece) ? redrawn : put_back).push_back(piece);
  std::vector<Rect> boxes =
      redrawn.empty() ? redrawn : BoxesAround(redrawn, screen.max, most_boxes);
  // What is drawn after the pieces is drawn once in each box, so none may overlap another.
  JoinOverlapping(boxes);
  const bool draws_whole = area(boxes) > kMostInBoxes * Area(screen);
  if (draws_whole) boxes = {screen};

  // Drawn from here on as the frame just recorded.
  changed_ = true;
  drew_whole_ = draws_whole;
  canvases_changed_ = now_.unculled_hash != last_.unculled_hash;
  std::swap(last_, now_);
  size_ = screen_size;
  world_holds_last_ = false;
  over_holds_last_ = false;
  FitPictures();
  LayCanvases();
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  under_holds_last_ = false;
  const bool onto_window = KeepsWhatWasShown();
  if (!MakePicture(under_) || (!onto_window && !MakePicture(picture_))) {
    whole_ = true;
    return true;
  }
  SDL_SetRenderTarget(renderer, under_);
  // The still layer holds none of what drifts.
  if (!DrawOverStillLayer(under, drift_begin)) {
    for (const Rect& box : under) Draw(box, 0, drift_begin);
  }
  under_holds_last_ = true;

  SDL_SetRenderTarget(renderer, onto_window ? nullptr : picture_);
  if (draws_whole) {
    if (!DrawOverStillLayer(boxes)) Draw(screen);
  } else {
    // The layer put back where the pieces were and are and in the boxes, in one call whatever
    // their number; the pieces over it; and what is drawn after them again in the boxes.
    PutBack(under_, std::array{&put_back, &boxes});
    {
      // Setting a clip sends what the batch gathered: the pieces, which share one, are sent in a
      // call for each of their pictures, not one each.
      Batch batch(gpu_, Vec2(size_));
      std::optional<Rect> clip;
      for (size_t i = drift_begin; i < drift_end; ++i) {
        if (!shows[i - drift_begin]) continue;
        if (clip != last_.steps[i].clip) batch.SetClip(*(clip = last_.steps[i].clip));
        batch.AddRecorded(last_, i);
      }
    }
    // The canvases over them from their layer, if it holds them, rather than drawn again.
    const bool laid = CanvasesLaidFrom(drift_end);
    std::vector<Rect> fresh;
    std::vector<Rect> stale;
    for (const Rect& box : boxes) (laid && !OnStaleCanvases(box) ? fresh : stale).push_back(box);
    DrawApart(stale, drift_end, last_.steps.size(), /*clear=*/false);
    DrawApart(fresh, drift_end, canvases_begin_, /*clear=*/false);
    if (!fresh.empty()) {
      const std::vector<Rect> under = UnderCanvases(fresh);
      canvases_.PutOver(std::array{&under});
      ++with_canvases_laid_;
    }
    ++drifted_;
  }

  if (onto_window) {
    std::vector<Rect> shown = boxes;
    shown.insert(shown.end(), put_back.begin(), put_back.end());
    if (!drew_whole_ && ShowPart(shown, screen_size, kMostCopiesShown)) {
      CountShown(false);
      return true;
    }
    CountShown(true);
    return true;
  }
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  if (!Hidden()) SDL_RenderCopy(renderer, picture_, nullptr, nullptr);
  CountShown(true);
  return true;
}

bool KeptFrame::ShowPart(const std::vector<Rect>& boxes, Vec2i screen_size, size_t most) {
  if (!partial_) partial_.emplace(gpu_.SdlWindow());
  const Rect screen{{0, 0}, Vec2(screen_size)};
  const std::vector<Rect> shown = BoxesAround(boxes, screen.max, most);
  return Area(shown) <= kMostInBoxes * Area(screen) &&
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

bool KeptFrame::DrawOverStillLayer(const std::vector<Rect>& boxes) {
  if (!DrawOverStillLayer(boxes, last_.steps.size())) return false;
  ++on_still_;
  return true;
}

bool KeptFrame::DrawOverStillLayer(const std::vector<Rect>& boxes, size_t end) {
  if (!still_frame_ || last_.HasFilters()) return false;
  FitPictures();
  if (!MakePicture(still_)) return false;
  std::vector<Rect> squares;
  for (const Rect& box : boxes) squares.push_back(still_squares_.OnSquares(box));
  // Boxes apart are made on the layer together and have it put back in one call; where two
  // overlap, box by box, since what is drawn over the layer must be drawn once.
  if (Apart(squares)) {
    DrawOverStillLayerApart(squares, end);
  } else {
    for (const Rect& box : squares) DrawOverStillLayerApart({box}, end);
  }
  return true;
}

void KeptFrame::DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end) {
  // Where the canvases' layer holds what is drawn over the world, the still layer and what lies
  // over it hold the world alone, and the canvases are put over all of it in one call; but not
  // where the layer waits to be drawn again.
  if (end != last_.steps.size() || !CanvasesLaidFrom(0)) {
    return DrawOverStillLayerApart(boxes, end, /*laid=*/false);
  }
  std::vector<Rect> fresh;
  std::vector<Rect> stale;
  for (const Rect& box : boxes) (OnStaleCanvases(box) ? stale : fresh).push_back(box);
  if (!stale.empty()) DrawOverStillLayerApart(stale, end, /*laid=*/false);
  if (!fresh.empty()) DrawOverStillLayerApart(fresh, end, /*laid=*/true);
}

bool KeptFrame::OnStaleCanvases(const Rect& box) const {
  return std::ranges::any_of(canvas_stale_, [&](const Rect& stale) { return stale.Overlaps(box); });
}

void KeptFrame::DrawOverStillLayerApart(const std::vector<Rect>& boxes, size_t end, bool laid) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  if (laid) end = canvases_begin_;
  const float most_anew = kMostDrawnAnewOnTheStillLayer * static_cast<float>(size_.x * size_.y);
  float anew = 0;
  std::vector<StillSquares::Plan> plans;
  std::vector<Part> on_layer;
  for (const Rect& box : boxes) {
    StillSquares::Plan plan = still_squares_.PlanBox(box, last_, end, now_, shown_);
    // A box whose layer would hold nothing, or that would make too much of it anew, is drawn
    // whole.
    if (plan.cut == 0 || anew + plan.area_anew > most_anew) {
      plan.cut = 0;
    } else {
      anew += plan.area_anew;
      for (const Rect& pixels : plan.anew) on_layer.push_back({pixels, 0, plan.cut, true});
      for (const auto& added : plan.added) {
        on_layer.push_back({added.pixels, added.from, plan.cut, false});
      }
    }
    plans.push_back(std::move(plan));
  }
  if (!on_layer.empty()) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, still_);
    DrawParts(on_layer);
    SDL_SetRenderTarget(renderer, target);
  }
  std::vector<Rect> put_back;
  std::vector<Part> over;
  for (const StillSquares::Plan& plan : plans) {
    if (plan.cut > 0) {
      still_squares_.Keep(plan);
      put_back.push_back(plan.box);
    }
    over.push_back({plan.box, plan.cut, end, plan.cut == 0});
  }
  PutBack(still_, std::array{&put_back});
  DrawParts(over);
  if (laid) {
    std::vector<Rect> laid_over;
    for (const StillSquares::Plan& plan : plans) laid_over.push_back(plan.box);
    laid_over = UnderCanvases(laid_over);
    canvases_.PutOver(std::array{&laid_over});
    ++with_canvases_laid_;
  }
}

void KeptFrame::LayCanvases() {
  canvases_laid_ = false;
  std::vector<Rect> boxes = Disjoint(std::exchange(canvas_changes_, {}));
  const size_t begin = CanvasesBegin(last_);
  if (last_.HasFilters() || !ComposesOnALayer(last_, begin)) return canvases_.Forget();
  // Where nothing changed, the layer is not even made the target: changing it costs the driver a
  // pass of its own.
  if (boxes.empty() && canvases_.Holds(size_)) {
    canvases_begin_ = begin;
    canvases_laid_ = true;
    return;
  }
  // A small change, such as a sign on the HUD that moves in every frame, is drawn on the window
  // with the rest of the HUD there, and the layer is left to wait there, so that it is not made the
  // target in every frame; until it is drawn again, what lies there is drawn as before.
  if (canvases_.Holds(size_)) {
    std::vector<Rect> stale = canvas_stale_;
    stale.insert(stale.end(), boxes.begin(), boxes.end());
    stale = Disjoint(stale);
    if (stale.size() <= kMostStaleCanvases &&
        Area(stale) <= kMostStaleCanvasShare * static_cast<float>(size_.x * size_.y)) {
      canvas_stale_ = std::move(stale);
      canvases_begin_ = begin;
      canvases_laid_ = true;
      return;
    }
    boxes = std::move(stale);
  }
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (canvases_.BeginDrawing(size_, boxes)) {
    // Onto the layer cleared there, so each box once.
    DrawApart(boxes, begin, last_.steps.size(), /*clear=*/false);
    canvases_.Drawn();
    // Where the layer is transparent, putting it over changes nothing and costs its pixels.
    std::vector<Rect> reaches(last_.reaches.begin() + static_cast<std::ptrdiff_t>(begin),
                              last_.reaches.end());
    canvas_reach_ = Disjoint(BoxesAround(reaches, Vec2(size_), kMostCanvasReaches));
    canvas_stale_.clear();
    canvases_begin_ = begin;
    canvases_laid_ = true;
  } else {
    canvases_.Forget();
  }
  SDL_SetRenderTarget(renderer, target);
}

std::vector<Rect> KeptFrame::UnderCanvases(const std::vector<Rect>& boxes) const {
  std::vector<Rect> under;
  for (const Rect& box : boxes) {
    for (const Rect& reach : canvas_reach_) {
      const Rect both = box.Intersection(reach);
      if (!both.Empty()) under.push_back(both);
    }
  }
  return under;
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

bool KeptFrame::DrawOnPicture(const std::vector<Rect>& boxes) {
  SDL_Renderer* renderer = gpu_.SdlRenderer();
  FitPictures();
  if (!MakePicture(picture_)) return false;
  SDL_SetRenderTarget(renderer, picture_);
  if (!DrawOverStillLayer(boxes)) DrawBoxes(boxes);
  // Reading makes the driver finish, as showing a window does.
  if (Hidden()) gpu_.Read({0, 0, 1, 1});
  SDL_SetRenderTarget(renderer, nullptr);
  return true;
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
    auto larger = [](const Cover& a, const Cover& b) { return Area(a.pixels) > Area(b.pixels); };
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
